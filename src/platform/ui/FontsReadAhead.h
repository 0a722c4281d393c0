#pragma once

#include <thread>

namespace kilostan::ui {

// The first text a program measures makes Qt read the font configuration and the list of the
// machine's fonts, some ten milliseconds. Made right after the application object, this reads
// them on another processor while the program checks its data folder; the first window then
// finds them read. Ends (waiting for the reading, if need be) when destroyed.
class FontsReadAhead {
public:
    FontsReadAhead();
    ~FontsReadAhead();
    FontsReadAhead(const FontsReadAhead&) = delete;
    FontsReadAhead& operator=(const FontsReadAhead&) = delete;

private:
    std::thread m_reading;
};

} // namespace kilostan::ui
