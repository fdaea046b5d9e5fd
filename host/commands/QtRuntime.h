#pragma once

// What the program does with Qt before any command runs, and what it tells of it.

// Keeps Qt's own debug messages and warnings (start-up notes of the platform plugin, the
// runtime folder) off stderr, so that a command that works says nothing and one that fails
// says one line; SPOKEWISE_DEBUG set in the environment lets them through.
void QuietQtMessages();

// The version of the Qt libraries the program runs with, "6.4.2".
const char* QtRuntimeVersion();
