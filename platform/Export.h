#pragma once

// The module hides every symbol but its entry points and the extension class; this marks those.
#define SPOKEWISE_EXPORT __attribute__((visibility("default")))
