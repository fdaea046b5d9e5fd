/*
 * Fills a combo box from Qt's font database, leaving the choice, naming and order of the families
 * to ListedTypefaceNames.
 */
#include "ui/controls/FontComboBox.h"

#include <QFontDatabase>

#include "platform/qt/QtText.h"
#include "ui/controls/FontList.h"

namespace {

std::vector<Typeface> InstalledTypefaces() {
  std::vector<Typeface> typefaces;
  for (const QString& family : QFontDatabase::families())
    typefaces.push_back({FromQString(family), QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)});
  return typefaces;
}

}  // namespace

CFontComboBox::CFontComboBox(QWidget* parent) : QComboBox(parent) {}

void CFontComboBox::PreSubclassWindow() {
  clear();
  for (const Text& name : ListedTypefaceNames(InstalledTypefaces())) {
    const QString family = ToQString(name);
    // The QFont goes in as the entry's user data, not as its display font.
    addItem(family, QFont(family));
  }
}
