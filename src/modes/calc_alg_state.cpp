// TCalcAlg: the history in the state tree.

#include "modes/calc_alg.h"
#include "persist/xmltree.h"

void TCalcAlg::SaveState(xmltree& tree, xmlnode* parent) const {
    xmlnode* items = tree.AddElement("Items", CalcString(), parent);
    for (const CalcString& item : history_)
        tree.AddElement("Item", item, items);
}

void TCalcAlg::LoadState(const xmlnode& parent) {
    const xmlnode* items = parent.FindChild("Items");
    if (!items) return;
    for (const xmlnode* item = items->FirstChildElement(); item; item = items->NextChild(item)) {
        if (item->Name() == "Item") history_.push_back(item->Text());
    }
}
