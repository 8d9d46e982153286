#include "skin/key_translation.h"

namespace {

struct KeyFold {
    int first;  // range of virtual-key codes, inclusive
    int last;
    int to;  // code of `first` after translation
};

constexpr KeyFold kKeyFolds[] = {
    {48, 57, 96},     // "0"-"9" -> numeric pad 0-9
    {189, 189, 109},  // minus -> numeric-pad minus
    {190, 190, 110},  // full stop -> numeric-pad decimal point
    {191, 191, 111},  // slash -> numeric-pad divide
};

}  // namespace

int TranslateVirtualKey(int vk) {
    for (const KeyFold& f : kKeyFolds) {
        if (vk >= f.first && vk <= f.last) return f.to + (vk - f.first);
    }
    return vk;
}

const SkinButton* ButtonForKey(const ButtonSet& buttons, int vk) {
    return buttons.ByKey(TranslateVirtualKey(vk));
}
