// TCalcRPN: the stack in the state tree, one value record per level.

#include "engine/a_stack.h"
#include "engine/value_element.h"
#include "modes/calc_rpn.h"
#include "persist/xmltree.h"

// Levels are written from the deepest one up to the top, so LoadState, which pushes in document
// order, rebuilds the stack in the same order.
void TCalcRPN::SaveState(xmlnode& parent) const {
    if (!stack_) return;
    xmlnode* element = parent.AddChildElement("Stack");
    if (!element) return;
    for (int depth = stack_->GetCount() - 1; depth >= 0; --depth) {
        if (xmlnode* item = element->AddChildElement("Atom"))
            WriteValueRecord(*item, stack_->At(depth), ValueAttributeOrder::TypeFormatName);
    }
}

void TCalcRPN::LoadState(const xmlnode& parent) {
    if (!stack_) return;
    const xmlnode* element = parent.FindChild("Stack");
    if (!element) return;
    for (const xmlnode* item = element->FirstChildElement(); item;
         item = element->NextChild(item)) {
        // Child elements other than "Atom" are skipped, and a record that reads back as a null
        // value is not pushed; values are pushed on top of whatever the stack already holds.
        if (!(item->Name() == "Atom")) continue;
        atom value = ReadValueRecord(*item);
        if (!value.IsNull()) stack_->Push(std::move(value));
    }
}
