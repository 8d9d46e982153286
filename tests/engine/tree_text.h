#pragma once
// The token tree in prefix form: each node's text, its children in brackets after it.
// "2+3*4" reads "+[2 *[3 4]]"; "(1)" reads "([1 )]".

#include <string>

#include "persist/ptree.h"

inline std::string TreeText(const ptree& tree) {
    std::string text;
    // Iterative, so that deep trees print too.
    const pnode* node = tree.First();
    while (node) {
        text += node->Name().str();
        if (node->FirstChild()) {
            text += '[';
            node = node->FirstChild();
            continue;
        }
        while (node && !node->Next()) {
            node = node->Parent();
            if (node) text += ']';
        }
        if (node) {
            text += ' ';
            node = node->Next();
        }
    }
    return text;
}
