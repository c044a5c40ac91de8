#pragma once

namespace quillmark {

// What a main window controller knows of the service that manages it: only that it is
// one (the controller registers the windows of the tabs it opens there).
class TabDelegate {
public:
    virtual ~TabDelegate() = default;
};

} // namespace quillmark
