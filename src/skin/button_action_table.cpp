/*
 * Linear lookups over the constant action table, by name or by code, each returning the first
 * matching row, so a shared code such as 40 resolves to "btnAdd" rather than "btn+".
 */
#include "skin/button_action_table.h"

const ButtonAction* FindButtonAction(std::string_view name) {
    // Stopping before kButtonActionCount skips the terminator, so the name "?" finds nothing.
    for (int i = 0; i < kButtonActionCount; ++i) {
        if (kButtonActionTable[i].name == name) return &kButtonActionTable[i];
    }
    return nullptr;
}

ActionCode ButtonActionCode(std::string_view name) {
    const ButtonAction* row = FindButtonAction(name);
    return row ? row->code : 0;
}

const ButtonAction* FindButtonActionByCode(ActionCode code) {
    if (code == 0) return nullptr;
    for (int i = 0; i < kButtonActionCount; ++i) {
        if (kButtonActionTable[i].code == code) return &kButtonActionTable[i];
    }
    return nullptr;
}
