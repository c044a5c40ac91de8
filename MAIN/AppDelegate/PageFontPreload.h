#pragma once

// Opens the faces the pages draw with on the GUI thread: the cards' text and headings, their code and the
// examples' system font. A thread opens a face the first time it draws with it (about 4 ms for these), which
// the first page opened would wait for; called once the program is idle after its start.
void preloadPageFonts();
