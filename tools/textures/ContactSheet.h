#pragma once

#include "Canvas.h"
#include "LabelFont.h"

#include <string>
#include <vector>

namespace roomie {

// A review page: every texture as a captioned thumbnail over a checkerboard that shows transparency.
class ContactSheet {
public:
    void add(std::string label, const Canvas& image);
    Canvas compose(const LabelFont& font) const;

private:
    struct Entry {
        std::string label;
        Canvas thumbnail;
    };
    std::vector<Entry> entries_;
};

} // namespace roomie
