#include <QtTest>
class T : public QObject { Q_OBJECT };
QTEST_MAIN(T)
#include "screenshot_palette_test.moc"
