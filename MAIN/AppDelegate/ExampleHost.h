#pragma once

// Hands the example runtime what it takes from the application: the settings it reads, the
// examples' AppStorage on the settings file, and the application's alerts. Called once at
// start-up, before the first page shows an example.
void installExampleHost();
