/*
 * Cuts a comma-separated text into at most five parts while desc keeps the whole.
 */
#include "model/CustomDescription.h"

CustomDescription::CustomDescription(std::string_view descs) : desc(descs) {
    std::string* parts[] = {&desc1, &desc2, &desc3, &desc4, &desc5};
    std::size_t start = 0;
    for (std::string* part : parts) {
        // For "a,b" start goes 0, 2, 4 and stops here, leaving desc3 to desc5 empty.
        if (start > descs.size()) break;
        std::size_t comma = descs.find(',', start);
        std::size_t end = comma == std::string_view::npos ? descs.size() : comma;
        *part = std::string(descs.substr(start, end - start));
        start = end + 1;
    }
}

void CustomDescription::InitDefault() { *this = CustomDescription(); }
