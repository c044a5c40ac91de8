#pragma once

namespace quillmark {

// The desktop's session bus, as far as this process can tell without connecting to it.
class SessionBus {
public:
    // Whether the environment names a session bus, or one listens at its usual place in the
    // user's runtime folder.
    static bool isNamed();

    // Where no session bus runs, names the usual place, so that connecting fails at once. Otherwise
    // the first connection (the accessibility support makes one as the first window shows) has
    // the bus library fork the whole process to launch a private bus and wait for it, which costs
    // a large process a good share of its start, and a bus launched that way serves nobody else.
    // Call it before the application object exists; programs started from here inherit the name.
    static void neverLaunch();
};

} // namespace quillmark
