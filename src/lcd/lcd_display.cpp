// LcdDisplay: set-up, creation, the status row, the soft-key row and Clear.

#include "lcd/lcd_display.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

struct StatusFieldRow {
    int first_column;  // from the left, or (from_right) back from the last small-font column
    int characters;
    bool from_right;
};
// The six fields of the status row, left to right.
constexpr StatusFieldRow kStatusFieldTable[LcdDisplay::kStatusFields] = {
    {0, 3, false},   // working-mode name
    {4, 3, false},   // angle unit
    {8, 2, false},   // Mode 2 indicator
    {11, 2, false},  // Mode 1 indicator
    {14, 5, false},  // ALPHA indicator
    {4, 4, true},    // free field at the right edge
};

const CalcString kNoText;

int Bounded(int value) {
    return std::clamp(value, -LcdDisplay::kGeometryLimit, LcdDisplay::kGeometryLimit);
}

}  // namespace

void LcdDisplay::SetRect(int left, int top, int width, int height) {
    left_ = Bounded(left);
    top_ = Bounded(top);
    width_ = Bounded(width);
    height_ = Bounded(height);
}

void LcdDisplay::SetUpRowSize(int pixels) {
    up_row_ = Bounded(pixels);
}

void LcdDisplay::SetDownRowSize(int pixels) {
    down_row_ = Bounded(pixels);
}

void LcdDisplay::SetInkColour(Colour ink) {
    ink_ = ink & 0xFFFFFF;
    ApplyColoursToFonts();
}

void LcdDisplay::SetBackgroundColour(Colour background) {
    background_ = background & 0xFFFFFF;
    ApplyColoursToFonts();
}

void LcdDisplay::ApplyColoursToFonts() {
    for (LcdFont* font : {&normal_, &small_}) {
        if (created_) {
            font->Recolour(ink_, background_);
        } else {
            font->SetColours(ink_, background_);
        }
    }
}

void LcdDisplay::SetFontPaths(const CalcString& normal, const CalcString& small) {
    normal_path_ = normal;
    small_path_ = small;
}

bool LcdDisplay::Create(std::vector<CalcString>& messages) {
    created_ = false;
    if (normal_path_ == "?" || small_path_ == "?") return false;
    if (width_ <= 0 || height_ <= 0 || !Image::SizeAcceptable(width_, height_)) return false;
    LcdFont normal;
    LcdFont small;
    normal.SetColours(ink_, background_);
    small.SetColours(ink_, background_);
    CalcString error;
    if (!normal.Load(normal_path_, error)) {
        messages.push_back(error);
        messages.push_back("Error loading normal fonts!");
        return false;
    }
    if (!small.Load(small_path_, error)) {
        messages.push_back(error);
        messages.push_back("Error loading small fonts!");
        return false;
    }
    normal_ = std::move(normal);
    small_ = std::move(small);
    return Finish();
}

bool LcdDisplay::CreateWithFontImages(const Image& normal_picture, const Image& small_picture,
                                      std::vector<CalcString>& messages) {
    created_ = false;
    if (width_ <= 0 || height_ <= 0 || !Image::SizeAcceptable(width_, height_)) return false;
    LcdFont normal;
    LcdFont small;
    normal.SetColours(ink_, background_);
    small.SetColours(ink_, background_);
    CalcString error;
    if (!normal.LoadFromImage(normal_picture, normal_path_, error)) {
        messages.push_back(error);
        messages.push_back("Error loading normal fonts!");
        return false;
    }
    if (!small.LoadFromImage(small_picture, small_path_, error)) {
        messages.push_back(error);
        messages.push_back("Error loading small fonts!");
        return false;
    }
    normal_ = std::move(normal);
    small_ = std::move(small);
    return Finish();
}

bool LcdDisplay::Finish() {
    if (!image_.Create(width_, height_, background_)) return false;
    normal_.Recolour(ink_, background_);
    small_.Recolour(ink_, background_);
    records_.clear();
    created_ = true;
    return true;
}

void LcdDisplay::CreateStatusSlots() {
    const int cw = small_.CellWidth();
    status_.clear();
    for (const StatusFieldRow& row : kStatusFieldTable) {
        StatusSlot slot;
        slot.characters = row.characters;
        slot.first_column =
            row.from_right ? (cw > 0 ? width_ / cw : 0) - row.first_column : row.first_column;
        slot.x = slot.first_column * cw;
        slot.width = slot.characters * cw;
        status_.push_back(slot);
    }
}

void LcdDisplay::SetStatusText(int field, const CalcString& text) {
    if (field < 1 || field > static_cast<int>(status_.size())) return;
    status_[static_cast<std::size_t>(field - 1)].text = text;
    DrawStatusFields();
}

const CalcString& LcdDisplay::StatusText(int field) const {
    if (field < 1 || field > static_cast<int>(status_.size())) return kNoText;
    return status_[static_cast<std::size_t>(field - 1)].text;
}

void LcdDisplay::SetSoftKeyLabel(int key, const CalcString& label) {
    if (key < 1 || key > kSoftKeys) return;
    soft_keys_[static_cast<std::size_t>(key - 1)] = label;
}

const CalcString& LcdDisplay::SoftKeyLabel(int key) const {
    if (key < 1 || key > kSoftKeys) return kNoText;
    return soft_keys_[static_cast<std::size_t>(key - 1)];
}

void LcdDisplay::DrawStatusFields() {
    const int cw = small_.CellWidth();
    for (const StatusSlot& slot : status_) {
        // A field shows at most its own number of characters.
        const int count = std::min(slot.text.Length(), slot.characters);
        for (int k = 0; k < count; ++k) {
            Glyph(LcdFontId::Small, slot.x + k * cw, 1,
                  static_cast<unsigned char>(slot.text.At(k + 1)), false);
        }
    }
}

void LcdDisplay::DrawSoftKeys() {
    const int w = width_ / kSoftKeys;
    const int cw = small_.CellWidth();
    const int y = height_ - down_row_;
    for (int i = 0; i < kSoftKeys; ++i) {
        const int cell_left = i * w + 1;
        FillRect(cell_left, y + 1, i * w + w - 1, height_, true);
        if (cw <= 0) continue;
        const CalcString label = soft_keys_[static_cast<std::size_t>(i)].Sub(1, (w - 2) / cw);
        const int x = cell_left + ((w - 2) - label.Length() * cw) / 2;
        for (int k = 0; k < label.Length(); ++k) {
            Glyph(LcdFontId::Small, x + k * cw, y + 2, static_cast<unsigned char>(label.At(k + 1)),
                  true);
        }
    }
}

void LcdDisplay::Clear() {
    records_.clear();
    image_.Fill(background_);
    Line(0, up_row_ - 1, width_, up_row_ - 1);
    DrawSoftKeys();
    DrawStatusFields();
}

void LcdDisplay::CopyToWindowImage(Image& window) const {
    window.CopyFrom(image_, 0, 0, image_.Width(), image_.Height(), left_, top_);
}

int LcdDisplay::RowCount() const {
    const int ch = normal_.CellHeight();
    if (ch <= 0) return 0;
    return std::max(0, (height_ - up_row_ - down_row_) / ch);
}

int LcdDisplay::ColumnCount() const {
    const int cw = normal_.CellWidth();
    return cw > 0 ? width_ / cw : 0;
}

int LcdDisplay::RowTop(int r) const {
    const int64_t top = (int64_t{height_} - down_row_) - (int64_t{r} + 1) * normal_.CellHeight();
    return static_cast<int>(std::clamp<int64_t>(top, INT_MIN, INT_MAX));
}

LcdRect LcdDisplay::TextAreaRect() const {
    return LcdRect{0, (height_ - down_row_) - normal_.CellHeight(), width_, height_ - down_row_};
}

void LcdDisplay::SetTextRecording(bool on) {
    recording_ = on;
    if (!on) records_.clear();
}
