#pragma once

#include "platform/Text.h"

// The full path of the file this code was loaded from: the extension module when the module
// runs inside a host, the program itself when the code is linked into one.
Text ModuleFilePath();
