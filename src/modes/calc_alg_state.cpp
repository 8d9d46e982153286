// TCalcAlg: the history in the state tree.

#include "modes/calc_alg.h"
#include "persist/xmltree.h"

// Writes one "Item" child per history entry, in history order, under a single "Items" element;
// nothing is written when that element cannot be added.
void TCalcAlg::SaveState(xmlnode& parent) const {
    xmlnode* items = parent.AddChildElement("Items");
    if (!items) return;
    for (const CalcString& item : history_)
        items->AddChildElement("Item", item);
}

void TCalcAlg::LoadState(const xmlnode& parent) {
    const xmlnode* items = parent.FindChild("Items");
    if (!items) return;
    for (const xmlnode* item = items->FirstChildElement(); item; item = items->NextChild(item)) {
        // Children with any other name are skipped, and each loaded entry is appended after
        // whatever history_ already holds.
        if (item->Name() == "Item") history_.push_back(item->Text());
    }
}
