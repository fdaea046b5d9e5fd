#pragma once

#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"

// What `spokewise new` writes and `spokewise edit` opens for a file that is not there yet: a
// site of two pages, the publish folders for documents and pictures, and one page holding one
// radial menu at its defaults.
Project MakeDefaultProject(const ExtensionModule& module);
