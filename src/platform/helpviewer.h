#pragma once

#include <string>

namespace pelvan {

// The help viewer the windows ask for help pages.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // The contents page (the top) of a help file named by the caller.
    virtual void showContents(const std::string& helpFile) = 0;
    // Topic `topic` of the application help file.
    virtual void showTopic(int topic) = 0;
};

} // namespace pelvan
