#pragma once

#include <QString>

#include "platform/Text.h"

// Wide text to and from Qt's strings; both are UTF-16, so nothing is lost either way.
QString ToQString(TextView text);
Text FromQString(const QString& text);
