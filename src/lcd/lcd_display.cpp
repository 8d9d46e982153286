// LcdDisplay: set-up, creation, the status row, the soft-key row and Clear.

#include "lcd/lcd_display.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

namespace {

// A from_right row's first_column counts back from the number of whole small-font columns. With a
// 131-pixel LCD and 6-pixel cells there are 21 columns, so Free (4, 4) starts at column 17, x =
// 102, and is 24 pixels wide, ending at pixel 126.
struct StatusFieldRow {
    StatusField field;
    int first_column;  // from the left, or (from_right) back from the last small-font column
    int characters;
    bool from_right;
};
// The fields of the status row, in StatusField order.
constexpr StatusFieldRow kStatusFieldTable[] = {
    {StatusField::WorkingMode, 0, 3, false}, {StatusField::AngleUnit, 4, 3, false},
    {StatusField::Mode2, 8, 2, false},       {StatusField::Mode1, 11, 2, false},
    {StatusField::Alpha, 14, 5, false},      {StatusField::Free, 4, 4, true},
};

// Each row sits at its field's index, and the left-aligned fields follow one another
// without overlapping.
constexpr bool StatusTableIsSound() {
    // Evaluated at compile time by the static_assert below, so a table that is out of step with
    // StatusField stops the build instead of misplacing a field.
    if (std::size(kStatusFieldTable) != kStatusFieldCount) return false;
    int next_free_column = 0;
    for (int i = 0; i < kStatusFieldCount; ++i) {
        const StatusFieldRow& row = kStatusFieldTable[i];
        if (static_cast<int>(row.field) != i || row.characters <= 0) return false;
        if (row.from_right) {
            // A right-anchored field ends at column count − first_column + characters. Requiring
            // characters <= first_column keeps that end within the row.
            if (row.characters > row.first_column) return false;
            continue;
        }
        // Left-aligned rows are checked in order. WorkingMode takes columns 0..2, so AngleUnit may
        // start at 4. Overlap between the right-anchored field and the left ones is not checked
        // here.
        if (row.first_column < next_free_column) return false;
        next_free_column = row.first_column + row.characters;
    }
    return true;
}
static_assert(StatusTableIsSound());

// Out-of-range lookups return a reference, so they need an object that outlives the call.
const CalcString kNoText;

// The status fields' glyphs start one pixel below the LCD's top edge.
constexpr int kStatusTop = 1;

// Lengths are kept within ±2^28, so a sum of a few of them stays far below INT_MAX (2^31 − 1).
// Create then rejects sizes that Image cannot hold.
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
    // Clearing the top byte keeps the rule that equal Colours mean equal components, which
    // SwapColours and inversion compare on.
    ink_ = ink & 0xFFFFFF;
    ApplyColoursToFonts();
}

void LcdDisplay::SetBackgroundColour(Colour background) {
    background_ = background & 0xFFFFFF;
    ApplyColoursToFonts();
}

void LcdDisplay::ApplyColoursToFonts() {
    for (LcdFont* font : {&normal_, &small_}) {
        // Before Create the fonts only store the colours. After Create, already loaded glyphs are
        // repainted.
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
    // Cleared first, so any failed attempt leaves IsCreated false until Finish succeeds.
    created_ = false;
    // "?" is the paths' initial value: Create refuses to run until SetFontPaths has been called.
    if (normal_path_ == "?" || small_path_ == "?") return false;
    if (width_ <= 0 || height_ <= 0 || !Image::SizeAcceptable(width_, height_)) return false;
    // Both fonts load into locals and replace the members only after both succeed. A failed small
    // font therefore leaves the previous fonts in place.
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
    // If the image cannot be made, created_ stays false and records_ is left as it was.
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
        // A zero cell width gives a column count of 0, avoiding a division by zero. The
        // right-anchored field then gets a negative column.
        slot.first_column =
            row.from_right ? (cw > 0 ? width_ / cw : 0) - row.first_column : row.first_column;
        slot.x = slot.first_column * cw;
        slot.width = slot.characters * cw;
        status_.push_back(slot);
    }
}

StatusSlot* LcdDisplay::Slot(StatusField field) {
    const auto index = static_cast<std::size_t>(field);
    // An index past the end covers both the slots not yet created and an enum value outside
    // StatusField.
    return index < status_.size() ? &status_[index] : nullptr;
}

const StatusSlot* LcdDisplay::Slot(StatusField field) const {
    const auto index = static_cast<std::size_t>(field);
    return index < status_.size() ? &status_[index] : nullptr;
}

void LcdDisplay::SetStatusText(StatusField field, const CalcString& text) {
    StatusSlot* slot = Slot(field);
    if (!slot) return;
    slot->text = text;
    DrawStatusField(*slot);
}

const CalcString& LcdDisplay::StatusText(StatusField field) const {
    const StatusSlot* slot = Slot(field);
    return slot ? slot->text : kNoText;
}

void LcdDisplay::SetSoftKeyLabel(int key, const CalcString& label) {
    // Keys are numbered from 1, so key 1 is soft_keys_[0].
    if (key < 1 || key > kSoftKeys) return;
    soft_keys_[static_cast<std::size_t>(key - 1)] = label;
}

const CalcString& LcdDisplay::SoftKeyLabel(int key) const {
    if (key < 1 || key > kSoftKeys) return kNoText;
    return soft_keys_[static_cast<std::size_t>(key - 1)];
}

void LcdDisplay::DrawStatusFields() {
    for (const StatusSlot& slot : status_)
        DrawStatusField(slot);
}

void LcdDisplay::DrawStatusField(const StatusSlot& slot) {
    const int cw = small_.CellWidth();
    const int ch = small_.CellHeight();
    // The field's whole width, as high as its glyphs, is blanked first.
    if (slot.width > 0 && ch > 0) {
        image_.FillRect(slot.x, kStatusTop, slot.width, ch, background_);
    }
    // A field shows at most its own number of characters.
    const int count = std::min(slot.text.Length(), slot.characters);
    for (int k = 0; k < count; ++k) {
        Glyph(LcdFontId::Small, slot.x + k * cw, kStatusTop,
              static_cast<unsigned char>(slot.text.At(k + 1)), false);
    }
}

void LcdDisplay::DrawSoftKeys() {
    // Each key gets width_ / 6 pixels. FillRect leaves out the right column, so cell i runs from
    // i*w+1 to i*w+w−2, leaving one background column between neighbours. Example: width 131 gives
    // w = 21, so cell 0 spans x 1..19.
    const int w = width_ / kSoftKeys;
    const int cw = small_.CellWidth();
    const int y = height_ - down_row_;
    for (int i = 0; i < kSoftKeys; ++i) {
        const int cell_left = i * w + 1;
        FillRect(cell_left, y + 1, i * w + w - 1, height_, true);
        if (cw <= 0) continue;
        // The label is cut to the whole cells inside w − 2 pixels. With w = 21 and 6-pixel cells
        // that is 3 characters, centred from x = 1 + (19 − 18) / 2 = 1.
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
    // Line leaves out its end point, so this draws x 0..width_−1 on the status row's last row.
    Line(0, up_row_ - 1, width_, up_row_ - 1);
    // Both rows are drawn after the fill, so each frame starts with fresh labels and fields.
    DrawSoftKeys();
    DrawStatusFields();
}

void LcdDisplay::CopyToWindowImage(Image& window) const {
    window.CopyFrom(image_, 0, 0, image_.Width(), image_.Height(), left_, top_);
}

int LcdDisplay::RowCount() const {
    const int ch = normal_.CellHeight();
    if (ch <= 0) return 0;
    // Example: height 64, up row 10, down row 9 and 8-pixel cells give 45 / 8 = 5 rows. Negative
    // space gives 0.
    return std::max(0, (height_ - up_row_ - down_row_) / ch);
}

int LcdDisplay::ColumnCount() const {
    const int cw = normal_.CellWidth();
    return cw > 0 ? width_ / cw : 0;
}

int LcdDisplay::RowTop(int r) const {
    // Computed in 64 bits, so any int r, however large or negative, cannot overflow before
    // saturating.
    const int64_t top = (int64_t{height_} - down_row_) - (int64_t{r} + 1) * normal_.CellHeight();
    return static_cast<int>(std::clamp<int64_t>(top, INT_MIN, INT_MAX));
}

LcdRect LcdDisplay::TextAreaRect() const {
    // This is the band RowTop(0) begins, with right and bottom given as exclusive limits.
    return LcdRect{0, (height_ - down_row_) - normal_.CellHeight(), width_, height_ - down_row_};
}

void LcdDisplay::SetTextRecording(bool on) {
    recording_ = on;
    // Switching recording off discards the current frame's records.
    if (!on) records_.clear();
}
