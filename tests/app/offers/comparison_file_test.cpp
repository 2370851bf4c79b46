#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <variant>

#include "app/offers/offers_window.h"
#include "form_fixture.h"
#include "offers/offers_fixture.h"
#include "present/due_dates.h"
#include "present/offers_file.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;
using vamcalc::OffersWindow;

namespace {

struct WindowFixture : OffersFixture {
  QString Effective(int offer) const;

  // The text of every box of every offer shown, and each list's pick.
  QStringList Shown() const {
    QStringList texts;
    for (int offer = 1; offer <= 4; ++offer) {
      for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (box->accessibleName().endsWith(OfferSuffix(offer))) {
          texts << box->accessibleName() + u"="_s + box->text();
        }
      }
      for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (list->accessibleName().endsWith(OfferSuffix(offer))) {
          texts << list->accessibleName() + u"="_s + list->currentText();
        }
      }
    }
    return texts;
  }

  QString Status() const {
    return window.findChild<QLabel*>(u"SaveStatus"_s)->text();
  }
};

// The effective rate of `offer` in `window`, as a screen reader hears it.
QString Effective(const QWidget& window, int offer) {
  const QString prefix = u"نرخ مؤثر سالانه"_s + OfferSuffix(offer) + u": "_s;
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->isVisibleTo(&window) &&
        label->accessibleName().startsWith(prefix)) {
      return label->accessibleName().mid(prefix.size());
    }
  }
  return u"(none)"_s;
}

QString WindowFixture::Effective(int offer) const {
  return ::Effective(window, offer);
}

const QStringList kFourRates = {u"۲۵٫۵۹٪"_s, u"۲۷٫۰۷٪"_s, u"۲۳٫۷۴٪"_s,
                                u"۲۰٫۲۰٪"_s};

QStringList Rates(const QWidget& window) {
  // Offers added to a shown window show when the event loop comes round.
  QCoreApplication::processEvents();
  QStringList rates;
  for (int offer = 1; offer <= 4; ++offer) rates << Effective(window, offer);
  return rates;
}

QStringList Rates(const WindowFixture& f) { return Rates(f.window); }

// Once the next modal file dialog is up, goes to the folder of `path`,
// types its name into the dialog's name box with the keys and presses
// Enter, as a user would. Qt's own dialog, which the off-screen platform
// shows; a system's dialog cannot be typed into.
void AnswerFileDialog(const QString& path, bool& answered) {
  QTimer::singleShot(0, [path, &answered] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    const QFileInfo file(path);
    dialog->setDirectory(file.path());
    auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    TypeText(name, file.fileName());
    // The list of names that begin so, for a file already there, is
    // closed first.
    if (QWidget* completions = QApplication::activePopupWidget()) {
      QTest::keyClick(completions, Qt::Key_Escape);
    }
    QTest::keyClick(name, Qt::Key_Return);
    answered = !dialog->isVisible();
    if (!answered) dialog->reject();  // rather than wait for ever
  });
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray FourOffersFile() {
  WindowFixture f;
  TypeFourOffers(f);
  QTemporaryDir dir;
  const QString path = dir.filePath(u"four.vamcalc"_s);
  f.window.SaveComparison(path);
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ComparisonFileTest : public QObject {
  Q_OBJECT

 private slots:
  // Ctrl+S saves the offers as typed; Ctrl+O brings them back over others,
  // each through its dialog answered with the keys.
  void savedAndOpenedWithTheKeys() {
#ifdef Q_OS_WIN
    QSKIP("Windows shows its own file dialogs, which the keys of a test "
          "cannot reach");
#endif
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    TypeFourOffers(f);
    QCOMPARE(Rates(f), kFourRates);
    const QStringList typed = f.Shown();
    QVERIFY(f.window.Unsaved());

    QTemporaryDir dir;
    const QString path = dir.filePath(u"بانک‌ها.vamcalc"_s);
    bool answered = false;
    AnswerFileDialog(path, answered);
    QTest::keyClick(&f.window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(answered);
    QVERIFY(QFile::exists(path));
    QVERIFY2(f.Status().contains(u"مقایسه در «"_s), qPrintable(f.Status()));
    QVERIFY(!f.window.Unsaved());

    // Changed and opened again: the offers as saved.
    f.Type(u"درصد سود"_s, 1, u"5"_s);
    QVERIFY(f.window.Unsaved());
    // The window active again, as the dialog leaves it.
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    answered = false;
    AnswerFileDialog(path, answered);
    QTest::keyClick(&f.window, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(answered);
    QCOMPARE(f.Shown(), typed);
    QCOMPARE(Rates(f), kFourRates);
    QVERIFY(!f.window.Unsaved());
    QVERIFY2(f.Status().endsWith(u"باز شد."_s), qPrintable(f.Status()));
    QVERIFY(f.reports.errors.isEmpty());
  }

  // The file holds every box as typed and every choice, and a window that
  // opens it shows the four offers and their rates; offers beyond the
  // file's go.
  void fourOffersRoundTrip() {
    const QByteArray bytes = FourOffersFile();
    const vamcalc::OffersReading reading = vamcalc::ReadOffersFile(bytes);
    const auto* offers = std::get_if<std::vector<vamcalc::OfferTexts>>(&reading);
    QVERIFY(offers != nullptr);
    QCOMPARE(offers->size(), 4u);
    const vamcalc::OfferTexts& shop = (*offers)[2];
    QVERIFY(shop.quoted);
    QCOMPARE(shop[vamcalc::OfferField::QuotedInstalment], u"40,000,000");
    QCOMPARE(shop[vamcalc::OfferField::Grace], u"3");
    QCOMPARE((*offers)[1][vamcalc::OfferField::Rate], u"۱۸");
    QCOMPARE((*offers)[3].graceInterest, vamcalc::GraceInterest::Spread);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"four.vamcalc"_s);
    WriteFile(path, bytes);
    WindowFixture f;
    QVERIFY(f.window.OpenComparison(path));
    QCOMPARE(Rates(f), kFourRates);
    // Saved again, the same file.
    const QString again = dir.filePath(u"again.vamcalc"_s);
    QVERIFY(f.window.SaveComparison(again));
    QFile file(again);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
  }

  // A file that cannot be opened changes nothing on the screen, and its
  // reason is said in Persian, on the status line and in a report.
  void refusedFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");  // null: no file there
    QTest::addColumn<QString>("reason");
    const QByteArray four = FourOffersFile();
    QTest::newRow("cut short") << four.left(four.size() / 2)
                               << u"پرونده خراب یا ناتمام است"_s;
    QByteArray newer = four;
    newer.replace("\"version\": 1", "\"version\": 2");
    QTest::newRow("newer") << newer << u"نسخهٔ تازه‌تری"_s;
    QByteArray wrongType = four;
    wrongType.replace("\"deposit\": \"200,000,000\"", "\"deposit\": 200000000");
    QTest::newRow("wrong type")
        << wrongType << u"در پیشنهاد ۲، «سپرده» نیست یا درست نیست"_s;
    QTest::newRow("too large")
        << four + QByteArray(vamcalc::kMaxOffersFileBytes, ' ')
        << u"کیلوبایت بزرگ‌تر است"_s;
    QTest::newRow("missing") << QByteArray() << u"چنین پرونده‌ای نیست"_s;
  }

  void refusedFileChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"offers.vamcalc"_s);
    if (!bytes.isNull()) WriteFile(path, bytes);
    WindowFixture f;
    f.Type(u"مبلغ وام"_s, 1, u"5000000"_s);
    f.Type(u"تعداد اقساط"_s, 1, u"12"_s);
    f.Type(u"درصد سود"_s, 1, u"18"_s);
    const QStringList shown = f.Shown();
    const QString rate = f.Effective(1);

    QVERIFY(!f.window.OpenComparison(path));
    QCOMPARE(f.Shown(), shown);
    QCOMPARE(f.Effective(1), rate);
    QVERIFY(f.window.Unsaved());
    QCOMPARE(f.reports.errors.size(), 1);
    const QString message = f.reports.errors.front();
    QVERIFY2(message.contains(u"مقایسه از «"_s) && message.contains(reason),
             qPrintable(message));
    QCOMPARE(f.Status(), message);
  }

  // A folder is no comparison, and the window says so without reading it.
  void folderRefused() {
    QTemporaryDir dir;
    WindowFixture f;
    QVERIFY(!f.window.OpenComparison(dir.path()));
    QVERIFY2(f.reports.errors.value(0).contains(u"پرونده‌ای معمولی نیست"_s),
             qPrintable(f.reports.errors.value(0)));
  }

  // A file dropped on the window opens; two at once, or a web address, are
  // not taken.
  void droppedFileOpens() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"dropped.vamcalc"_s);
    WriteFile(path, FourOffersFile());
    WindowFixture f;
    // Else the system would bring it no drop.
    QVERIFY(f.window.acceptDrops());
    const auto drop = [&f](const QList<QUrl>& urls) {
      QMimeData mime;
      mime.setUrls(urls);
      const QPoint at = f.window.rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton,
                            Qt::NoModifier);
      QApplication::sendEvent(&f.window, &enter);
      if (!enter.isAccepted()) return false;
      QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton,
                         Qt::NoModifier);
      QApplication::sendEvent(&f.window, &dropped);
      return dropped.isAccepted();
    };
    const QUrl file = QUrl::fromLocalFile(path);
    QVERIFY(!drop({file, file}));
    QVERIFY(!drop({QUrl(u"https://example.com/offers.vamcalc"_s)}));
    QCOMPARE(f.Effective(2), u"(none)"_s);
    QVERIFY(drop({file}));
    QCOMPARE(Rates(f), kFourRates);
    QVERIFY(f.reports.errors.isEmpty());
  }

  // Unsaved means changed since the last save or open; a window left as it
  // was made is not.
  void unsavedFollowsTheChanges() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"one.vamcalc"_s);
    WindowFixture f;
    QVERIFY(!f.window.Unsaved());
    f.Type(u"مبلغ وام"_s, 1, u"5"_s);
    QVERIFY(f.window.Unsaved());
    QVERIFY(f.window.SaveComparison(path));
    QVERIFY(!f.window.Unsaved());
    f.Pick(u"روش"_s, 1, 0);
    QVERIFY(f.window.Unsaved());
    f.Pick(u"روش"_s, 1, 2);
    QVERIFY(!f.window.Unsaved());
    f.AddOffer();
    QVERIFY(f.window.Unsaved());
  }

  // A box that holds what a file cannot keep (a pasted tab) is not saved,
  // and the line names the box.
  void unwritableBoxNotSaved() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tab.vamcalc"_s);
    WindowFixture f;
    QLineEdit* fee = f.Named<QLineEdit>(u"کارمزد (مبلغ)"_s, 1);
    QApplication::clipboard()->setText(u"1\t000"_s);
    fee->setFocus();
    QTest::keyClick(fee, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fee->text(), u"1\t000"_s);
    QVERIFY(!f.window.SaveComparison(path));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(f.reports.errors.size(), 1);
    QVERIFY2(f.reports.errors.front().contains(
                 u"مقایسه ذخیره نشد: در پیشنهاد ۱، «کارمزد (مبلغ)» نویسه‌ای "
                 u"نامعتبر دارد"_s),
             qPrintable(f.reports.errors.front()));
  }

  // `vamcalc offers.vamcalc` shows the offers of the file in the offers
  // window, over the main window; without a file, no offers window.
  void commandLineOpensTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"offers.vamcalc"_s);
    WriteFile(path, FourOffersFile());
    FormFixture bare;
    bare.form.OpenArguments({u"vamcalc"_s});
    QCOMPARE(bare.form.findChild<OffersWindow*>(), nullptr);

    FormFixture main;
    main.form.OpenArguments({u"vamcalc"_s, path});
    auto* offers = main.form.findChild<OffersWindow*>();
    QVERIFY(offers != nullptr);
    QVERIFY(offers->isVisible());
    QCOMPARE(Rates(*offers), kFourRates);
    QVERIFY(!offers->Unsaved());
    QVERIFY(main.reports.errors.isEmpty());
  }

  // Closing the program with offers changed and unsaved asks once: save
  // (and the program closes once saved), discard, or stay.
  void quitAsksForUnsavedOffers_data() {
    QTest::addColumn<QString>("answer");    // the button pressed
    QTest::addColumn<bool>("fileChosen");   // in the save dialog after it
    QTest::addColumn<bool>("closed");
    QTest::newRow("save") << u"ذخیره…"_s << true << true;
    QTest::newRow("save, dialog cancelled") << u"ذخیره…"_s << false << false;
    QTest::newRow("discard") << u"ذخیره نشود"_s << false << true;
    QTest::newRow("stay") << u"انصراف"_s << false << false;
    QTest::newRow("Esc") << QString() << false << false;
  }

  void quitAsksForUnsavedOffers() {
    QFETCH(QString, answer);
    QFETCH(bool, fileChosen);
    QFETCH(bool, closed);
#ifdef Q_OS_WIN
    if (answer == u"ذخیره…"_s) {
      QSKIP("Windows shows its own file dialogs, which the keys of a test "
            "cannot reach");
    }
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kept.vamcalc"_s);
    FormFixture main;
    QVERIFY(QTest::qWaitForWindowActive(&main.form));
    QTest::keyClick(main.Box(Field::Amount), Qt::Key_K, Qt::ControlModifier);
    auto* offers = main.form.findChild<OffersWindow*>();
    QVERIFY(offers != nullptr);
    // Opened and closed untouched, nothing to ask about.
    QVERIFY(!offers->Unsaved());
    offers->close();
    QVERIFY(main.form.close());
    main.form.show();
    QTest::keyClick(main.Box(Field::Amount), Qt::Key_K, Qt::ControlModifier);
    auto* amount = offers->findChild<QLineEdit*>(u"Box0"_s);
    amount->setFocus();
    TypeText(amount, u"1000000000"_s);
    offers->close();

    int asked = 0;
    QStringList buttons;
    bool fileAnswered = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      ++asked;
      QVERIFY(box->text().startsWith(u"پیشنهادها ذخیره نشده‌اند"_s));
      QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
      if (answer.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      }
      if (fileChosen) {
        AnswerFileDialog(path, fileAnswered);
      } else {
        QTimer::singleShot(0, [] {
          if (auto* dialog = qobject_cast<QFileDialog*>(
                  QApplication::activeModalWidget())) {
            QTest::keyClick(dialog, Qt::Key_Escape);
          }
        });
      }
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == answer) QTest::keyClick(button, Qt::Key_Space);
      }
    });
    QCOMPARE(main.form.close(), closed);
    QCOMPARE(asked, 1);
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(fileAnswered, fileChosen);
    QCOMPARE(QFile::exists(path), fileChosen);
    QCOMPARE(main.form.isVisible(), !closed);
    QCOMPARE(offers->Unsaved(), !fileChosen);
  }
};

WINDOW_TEST_MAIN(ComparisonFileTest)
#include "comparison_file_test.moc"
