/*
 * Turns one script word into events queued on the host: keyboard keys, time to pass, raw clicks,
 * action calls run later, or clicks at the centres of skin buttons. A word with a known prefix is
 * read by its own branch. Any other word is an action name: it is pressed through the button that
 * gives it, or handed to the action handler when no button does. A word that fails sets error and
 * returns before anything is queued, because button presses are gathered in a vector first and
 * queued only once every one has been found.
 */
#include "shell/key_script.h"

#include <charconv>
#include <utility>
#include <vector>

#include "modes/input_line.h"
#include "skin/button_action_table.h"

namespace {

// Points into the app's button set; only the button's rectangle is read, when its centre is
// queued.
struct Press {
    const SkinButton* button;
};

// Succeeds only when the whole text is one decimal int: "12x" fails because ptr stops short of
// end, "" fails, and a number too large for int fails through ec.
bool ReadInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Searches in index order, so the first button whose action in this slot matches wins; nullptr
// when none does.
const SkinButton* ButtonWithAction(const ButtonSet& buttons, int slot, ActionCode code) {
    for (int i = 0; i < buttons.Count(); ++i) {
        if (buttons.At(i).action[slot] == code) return &buttons.At(i);
    }
    return nullptr;
}

// The clicks that make code: the button giving it directly, else a shift then the button.
bool PressesFor(const ButtonSet& buttons, ActionCode code, std::vector<Press>& presses) {
    // Entry 0 is never read, since slot 0 needs no shift; slot 1 is reached through the btnMode1
    // button and slot 2 through btnMode2.
    static constexpr ActionCode kShiftCodes[3] = {0, ActionCodeOf("btnMode1"),
                                                  ActionCodeOf("btnMode2")};
    // Slots go in order, so a direct press is preferred. A code found in slot 1 on a skin without
    // a Mode 1 button falls through to slot 2.
    for (int slot = 0; slot < 3; ++slot) {
        const SkinButton* button = ButtonWithAction(buttons, slot, code);
        if (!button) continue;
        if (slot > 0) {
            const SkinButton* shift = ButtonWithAction(buttons, 0, kShiftCodes[slot]);
            if (!shift) continue;
            // The shift goes before the button: a code in slot 2 of button B gives [Mode 2 button,
            // B]. Nothing is pushed unless the whole sequence is found.
            presses.push_back(Press{shift});
        }
        presses.push_back(Press{button});
        return true;
    }
    return false;
}

bool PressesForChar(const ButtonSet& buttons, char c, std::vector<Press>& presses) {
    // Lower case is folded into capitals, so "type:ab" gives ALPHA, the A button, ALPHA, the B
    // button.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') {
        const SkinButton* alpha = ButtonWithAction(buttons, 0, ActionCodeOf("btnAlpha"));
        if (!alpha) return false;
        for (int i = 0; i < buttons.Count(); ++i) {
            if (buttons.At(i).chr == static_cast<unsigned char>(c)) {
                presses.push_back(Press{alpha});
                presses.push_back(Press{&buttons.At(i)});
                return true;
            }
        }
        return false;
    }
    // Characters other than letters go through their insert code; 0 means no code, and false is
    // returned without a lookup.
    const ActionCode code = InsertCodeForChar(c);
    return code != 0 && PressesFor(buttons, code, presses);
}

void QueueClicks(ScriptedHost& host, const std::vector<Press>& presses) {
    for (const Press& p : presses) {
        // Integer centre of the button: left 10 with width 31 clicks at x 25.
        host.QueueClick(p.button->left + p.button->width / 2, p.button->top + p.button->height / 2);
    }
}

void QueueCode(CalcApplication& app, ScriptedHost& host, ActionCode code) {
    // The call runs when the host reaches it in its queue, not now, and app is captured by
    // reference, so app must outlive the queue.
    host.QueueCall([&app, code] {
        ActionCode c = code;
        app.HandleAction(c);
    });
}

}  // namespace

bool QueueScriptWord(std::string_view word, CalcApplication& app, ScriptedHost& host,
                     std::string& error) {
    const ButtonSet& buttons = app.Buttons();
    auto prefixed = [&](std::string_view prefix, std::string_view& rest) {
        // A word shorter than prefix makes substr return the whole word, so the comparison fails
        // without throwing.
        if (word.substr(0, prefix.size()) != prefix) return false;
        rest = word.substr(prefix.size());
        return true;
    };
    std::string_view rest;
    int value = 0;
    if (prefixed("key:", rest)) {
        // Modifiers before the number: key:ctrl+90, key:shift+alt+65.
        static constexpr std::pair<std::string_view, int> kModifiers[] = {
            {"shift+", kKeyShift}, {"ctrl+", kKeyControl}, {"alt+", kKeyAlt}};
        int modifiers = 0;
        // Passes repeat until one finds no modifier, so modifiers may come in any order:
        // key:shift+alt+65 sets shift and alt, then reads 65.
        for (bool found = true; found;) {
            found = false;
            for (const auto& [name, bit] : kModifiers) {
                if (rest.substr(0, name.size()) == name) {
                    modifiers |= bit;
                    rest.remove_prefix(name.size());
                    found = true;
                }
            }
        }
        if (!ReadInt(rest, value)) {
            error = "key: takes a virtual-key number, not \"" + std::string(rest) + "\"";
            return false;
        }
        host.QueueKey(value, modifiers);
        return true;
    }
    if (prefixed("code:", rest)) {
        if (!ReadInt(rest, value)) {
            error = "code: takes an action code, not \"" + std::string(rest) + "\"";
            return false;
        }
        QueueCode(app, host, value);
        return true;
    }
    if (prefixed("wait:", rest)) {
        // Negative waits are refused.
        if (!ReadInt(rest, value) || value < 0) {
            error = "wait: takes milliseconds, not \"" + std::string(rest) + "\"";
            return false;
        }
        host.QueueAdvance(value);
        return true;
    }
    if (prefixed("click:", rest)) {
        const std::size_t comma = rest.find(',');
        int y = 0;
        // Both sides must be whole ints around the first comma: "10,20" clicks at (10, 20); "10"
        // or "10,20,30" fails.
        if (comma == std::string_view::npos || !ReadInt(rest.substr(0, comma), value) ||
            !ReadInt(rest.substr(comma + 1), y)) {
            error = "click: takes X,Y, not \"" + std::string(rest) + "\"";
            return false;
        }
        host.QueueClick(value, y);
        return true;
    }
    if (prefixed("type:", rest)) {
        std::vector<Press> presses;
        for (char c : rest) {
            // The first character no button can type names the error. An empty "type:" queues
            // nothing and succeeds.
            if (!PressesForChar(buttons, c, presses)) {
                error = "no key of this skin types '" + std::string(1, c) + "'";
                return false;
            }
        }
        QueueClicks(host, presses);
        return true;
    }
    const ActionCode code = ButtonActionCode(word);
    // ButtonActionCode gives 0 for a name it does not know.
    if (code == 0) {
        error = "unknown action name \"" + std::string(word) + "\"";
        return false;
    }
    std::vector<Press> presses;
    if (PressesFor(buttons, code, presses)) {
        QueueClicks(host, presses);
    } else {
        QueueCode(app, host, code);
    }
    return true;
}
