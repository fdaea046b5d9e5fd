// The URL field's history: what a person finds in the list when the item dialog opens, and
// what OK leaves in the host application's settings.
#include <QLineEdit>
#include <QtTest>

#include "platform/qt/QtText.h"
#include "support/TemporarySettings.h"
#include "ui/dialogs/UrlHistoryComboBox.h"

namespace {

// Serves both as the section's name and as the beginning of each key in it: URL_History0,
// URL_History1 and so on.
const QString kSection = QStringLiteral("URL_History");

QStringList Numbered(const QString& stem, int count) {
  QStringList values;
  for (int i = 0; i < count; ++i) values << stem.arg(i);
  return values;
}

}  // namespace

class UrlHistoryTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TemporarySettings> settings_;

  void Store(const QStringList& values) {
    auto section = settings_->Section(kSection);
    // An empty text is written as a value too, so its key exists. The tests use this to make a gap
    // that is empty but not missing.
    for (int i = 0; i < values.size(); ++i) section->setValue(kSection + QString::number(i), values[i]);
  }

  // Every stored value from index 0 up to the first one missing.
  QStringList Stored() const {
    // The section is opened anew at each call, so the result shows what is in the store and not
    // what the combo box has in memory.
    auto section = settings_->Section(kSection);
    QStringList values;
    // Stops at a missing key and not at an empty value. It can therefore see past a gap at which
    // the combo box stops reading.
    for (int i = 0; section->contains(kSection + QString::number(i)); ++i)
      values << section->value(kSection + QString::number(i)).toString();
    return values;
  }

  static QStringList Listed(const CUrlHistoryComboBox& box) {
    QStringList urls;
    // Joins the two texts with a bar, the way they are stored, so that listed and stored values
    // can be compared directly. An entry without a second text ends in the bar.
    for (int i = 0; i < box.count(); ++i) urls << box.itemText(i) + QLatin1Char('|') + ToQString(box.SecondText(i));
    return urls;
  }

 private slots:
  void init() {
    settings_ = std::make_unique<TemporarySettings>();
    // Guards the settings of the person running the tests. When init() fails, Qt Test skips the
    // test function, so nothing is written unless the redirection works.
    QVERIFY(settings_->IsRedirected());
  }
  void cleanup() { settings_.reset(); }

  void shouldListStoredValuesOldestFirstUpToTheFirstGap_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("nothing stored") << QStringList() << QStringList();
    QTest::newRow("entries of this module") << QStringList{"https://a.example/|", "mailto:b@example.com|"}
                                            << QStringList{"https://a.example/|", "mailto:b@example.com|"};
    QTest::newRow("a value without a bar")
        << QStringList{"https://plain.example/"} << QStringList{"https://plain.example/|"};
    QTest::newRow("second text ends at a further bar")
        << QStringList{"https://x.example/|Shop|ignored"} << QStringList{"https://x.example/|Shop"};
    // The third value is stored and intact but is not listed, because reading ends at the empty
    // second one.
    QTest::newRow("an empty value ends the list")
        << QStringList{"https://a/|", "", "https://c/|"} << QStringList{"https://a/|"};
    // Reading has no limit of sixteen. That number matters only when a new URL is added, as the
    // next test shows.
    QTest::newRow("twenty written by another program")
        << Numbered("https://site%1.example/|", 20) << Numbered("https://site%1.example/|", 20);
    // 21 characters and 400 more make 421, well past 259. The entry after it shows that reading
    // also goes on correctly.
    const QString longUrl = "https://long.example/" + QString(400, QLatin1Char('q'));
    QTest::newRow("a value longer than 259 characters is read whole")
        << QStringList{"https://a/|", longUrl + "|", "https://c/|"}
        << QStringList{"https://a/|", longUrl + "|", "https://c/|"};
  }
  void shouldListStoredValuesOldestFirstUpToTheFirstGap() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, listed);
    Store(stored);
    CUrlHistoryComboBox box;
    box.LoadHistory(u"URL_History");
    QCOMPARE(Listed(box), listed);
    QCOMPARE(box.m_strSection, Text(u"URL_History"));
    // Filling the list must not put one of its entries into the edit field.
    QCOMPARE(box.currentText(), QString());
  }

  void shouldStoreWhatOkOffersByTheHistoryRules_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("typed");
    // The place at which AddToHistory() reports the URL, counted after any old entry has been
    // dropped.
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("a mail URL into an empty history")
        << QStringList() << "mailto:me@example.com" << 0 << QStringList{"mailto:me@example.com|"};
    QTest::newRow("blanks around are trimmed")
        << QStringList() << "  https://trim.example/  " << 0 << QStringList{"https://trim.example/|"};
    // The match ignores letter case, and the stored spelling and its second text "Shop" win over
    // what was typed.
    QTest::newRow("another case of a stored URL keeps its place")
        << QStringList{"https://a.example/|", "https://B.example/|Shop", "https://c.example/|"} << "HTTPS://b.EXAMPLE/"
        << 1 << QStringList{"https://a.example/|", "https://B.example/|Shop", "https://c.example/|"};
    QTest::newRow("a new URL goes to the end") << QStringList{"https://a.example/|"} << "https://new.example/" << 1
                                               << QStringList{"https://a.example/|", "https://new.example/|"};
    QTest::newRow("a value without a bar is written back with one")
        << QStringList{"https://plain.example/"} << "https://new.example/" << 1
        << QStringList{"https://plain.example/|", "https://new.example/|"};
    // The first entry goes and the new one is added at the end, so the count stays at 16 and the
    // new index is 15.
    QTest::newRow("sixteen stored: the oldest goes")
        << Numbered("https://u%1.example/|", 16) << "https://new.example/" << 15
        << Numbered("https://u%1.example/|", 17)
               .mid(1)
               .replaceInStrings("https://u16.example/|", "https://new.example/|");
    // One entry is dropped for the one added, even though the list is over sixteen. Twenty stay
    // twenty, and entries written by another program are not cut away.
    QTest::newRow("twenty stored: only the first goes")
        << Numbered("https://u%1.example/|", 20) << "https://new.example/" << 19
        << Numbered("https://u%1.example/|", 21)
               .mid(1)
               .replaceInStrings("https://u20.example/|", "https://new.example/|");
  }
  void shouldStoreWhatOkOffersByTheHistoryRules() {
    QFETCH(QStringList, stored);
    QFETCH(QString, typed);
    QFETCH(int, index);
    QFETCH(QStringList, after);
    Store(stored);
    CUrlHistoryComboBox box;
    box.LoadHistory(u"URL_History");
    QTest::keyClicks(box.lineEdit(), typed);
    QCOMPARE(box.AddToHistory(), index);
    QCOMPARE(Stored(), after);
    QCOMPARE(box.count(), after.size());
    // The edit field keeps the text exactly as typed, blanks and letter case included, even where
    // the stored form differs.
    QCOMPARE(box.currentText(), typed);
  }

  void shouldNeverStoreLinksThatDoNotQualify_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("nothing") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("the bare scheme") << "http://";
    QTest::newRow("the bare scheme with blanks") << " http:// ";
    QTest::newRow("a page link") << "./about.html";
    QTest::newRow("a page link with a bookmark") << "./about.html#team";
    QTest::newRow("a parent folder link") << "../docs/a.html";
  }
  void shouldNeverStoreLinksThatDoNotQualify() {
    QFETCH(QString, typed);
    // Stored without a bar on purpose: any rewriting of the list would add one and so give itself
    // away.
    Store({"https://kept.example/"});
    CUrlHistoryComboBox box;
    box.LoadHistory(u"URL_History");
    QTest::keyClicks(box.lineEdit(), typed);
    QCOMPARE(box.AddToHistory(), -1);
    // Not even rewritten: the value without a bar stays as it was.
    QCOMPARE(Stored(), QStringList{"https://kept.example/"});
  }

  void shouldLeaveHigherIndexesAloneWhenTheListIsShorter() {
    // Loading stops at the empty second value, so the list has one entry and the next free index
    // is 1.
    Store({"https://a/|", "", "https://stale/|"});
    CUrlHistoryComboBox box;
    box.LoadHistory(u"URL_History");
    QTest::keyClicks(box.lineEdit(), "https://b/");
    QCOMPARE(box.AddToHistory(), 1);
    // The new URL takes the place of the empty value at index 1, and the value at index 2, which
    // was never loaded, is not touched.
    QCOMPARE(Stored(), (QStringList{"https://a/|", "https://b/|", "https://stale/|"}));
  }

  void shouldKeepAnEmptyListAndWriteNothingWhenTheStoreCannotBeOpened() {
    // A store whose folder would have to be made inside a file can be neither read nor written.
    QFile blocker(settings_->Folder() + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Changes the place only for QSettings objects created from now on, so it has to come before
    // the combo box opens its section.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName());
    CUrlHistoryComboBox box;
    box.LoadHistory(u"URL_History");
    QCOMPARE(box.count(), 0);
    // The section name is kept only if the section could be opened. Left empty, it tells that
    // there is no store to write to.
    QVERIFY(box.m_strSection.empty());
    QTest::keyClicks(box.lineEdit(), "https://a.example/");
    // The URL still joins the list in memory, at index 0, although it cannot be saved.
    QCOMPARE(box.AddToHistory(), 0);
    QCOMPARE(box.itemText(0), QStringLiteral("https://a.example/"));
  }
};

QTEST_MAIN(UrlHistoryTest)
#include "url_history_test.moc"
