#include <QElapsedTimer>
#include <QTest>
#include <array>

#include "app/main_window/box_balloon.h"
#include "form_fixture.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// What Calculate does with a hostile text in one of the three input boxes
// while the other two hold 100.
enum class AsInput {
  Rejected,    // the validation dialog with the box's message
  Failed,      // the error report with the case's calculation error
  SameNumber,  // it reads as 100, so the results stay as they were
};

struct HostileCase {
  const char* name;
  QString text;
  bool keepsLabel;  // the label keeps its words (an error was reported)
  QString label;    // otherwise the label shows this
  QString spellError;
  AsInput asInput;
  QString calculationError;
  QString shown = {};  // what the box shows, when not the text itself
};

QList<HostileCase> HostileCases() {
  const QString overflow = u"Floating point overflow"_s;
  const QString invalid = u"Invalid floating point operation"_s;
  const QString tooLong = u"عدد بیش از بیست و هفت رقم دارد"_s;
  const auto unreadable = [](const char* name, const QString& text) {
    return HostileCase{name, text, false, {}, {}, AsInput::Rejected, {}};
  };
  return {
      {"a box full of leading zeros", QString(5997, u'0') + u"100"_s, false,
       u"صد"_s, {}, AsInput::SameNumber, {}},
      {"100000 digits, cut to what a box holds", QString(100000, u'1'), false,
       {}, {}, AsInput::Rejected, {}, QString(6000, u'1')},
      unreadable("control characters", u"1\x01\x1b\x7f"_s),
      unreadable("NUL", u"12\0"_s),
      unreadable("tabs", u"1\t2"_s),
      unreadable("line breaks", u"1\r\n2"_s),
      {"right-to-left mark", u"\u200F100"_s, false, u"صد"_s, {},
       AsInput::SameNumber, {}, u"100"_s},
      {"format characters", u"1\u200B0\u202E0\uFEFF"_s, false, u"صد"_s, {},
       AsInput::SameNumber, {}, u"100"_s},
      unreadable("lone high surrogate", QString(QChar(0xD800))),
      unreadable("lone low surrogate", u"12"_s + QChar(0xDC00)),
      unreadable("paired surrogates", u"\U0001F4B0"_s),
      unreadable("digits beyond the BMP", u"1\U0001D7D82"_s),
      {"Arabic decimal separators", u"1\u066B5\u066B5"_s, false, {}, {},
       AsInput::Rejected, {}, u"1.5.5"_s},
      unreadable("comma separator", u"1,5"_s),
      {"28 digits", u"1"_s + QString(27, u'0'), true, {},
       tooLong, AsInput::Failed, invalid},
      {"400 digits", u"1"_s + QString(399, u'0'), true, {}, overflow,
       AsInput::Failed, overflow},
      unreadable("beyond the extended range", u"1e4999"_s),
      unreadable("minus one", u"-1"_s),
      unreadable("minus sign", u"\u22125"_s),
  };
}

// The validation message of the input `field`.
QString RejectionMessage(Field field) {
  const std::array<QString, 3> messages = {
      u"خطا : مبلغ وام وارد شده صحیح نیست"_s,
      u"خطا : مبلغ قسط وارد شده صحیح نیست"_s,
      u"خطا : درصد سود وارد شده صحیح نیست"_s};
  return messages[static_cast<int>(field)];
}

// The words under each box after 100, 100, 100 is calculated.
QString BaselineWords(Field field) {
  const std::array<QString, 5> words = {u"صد"_s, u"صد"_s, u"صد"_s,
                                        u"چهارصد و بیست و پنج"_s, u"پنج"_s};
  return words[static_cast<int>(field)];
}

// Puts `text` into `field`'s box as a paste would: through the clipboard
// into the input boxes, set by the program into the read-only result boxes.
void PasteInto(const FormFixture& f, Field field, const QString& text) {
  if (IsInput(field)) {
    f.Paste(field, text);
  } else {
    f.Box(field)->setText(text);
  }
}

}  // namespace

Q_DECLARE_METATYPE(HostileCase)

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void pastedThenCalculated_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<HostileCase>("hostile");
    for (const HostileCase& c : HostileCases()) {
      for (const Field field : kFields) {
        QTest::addRow("%s in %s", c.name, FieldName(field)) << field << c;
      }
    }
  }

  // Whatever is pasted into a box ends in a documented outcome, and the
  // window computes as before afterwards.
  void pastedThenCalculated() {
    QFETCH(Field, field);
    QFETCH(HostileCase, hostile);
    FormFixture f;
    f.Fill(u"100"_s, u"100"_s, u"100"_s);
    f.Button()->click();
    QCOMPARE(f.Box(Field::Interest)->text(), u"425"_s);
    QCOMPARE(f.Box(Field::Instalment)->text(), u"5"_s);

    PasteInto(f, field, hostile.text);
    QCOMPARE(f.Box(field)->text(),
             hostile.shown.isNull() ? hostile.text : hostile.shown);
    QCOMPARE(f.Words(field)->text(),
             hostile.keepsLabel ? BaselineWords(field) : hostile.label);
    QStringList errors;
    if (!hostile.spellError.isEmpty()) errors << hostile.spellError;
    QCOMPARE(f.reports.errors, errors);

    f.Button()->click();
    QStringList validations;
    if (IsInput(field) && hostile.asInput == AsInput::Rejected) {
      validations << RejectionMessage(field);
    }
    if (IsInput(field) && hostile.asInput == AsInput::Failed) {
      errors << hostile.calculationError;
    }
    QCOMPARE(f.reports.validations, validations);
    QCOMPARE(f.reports.errors, errors);
    // The result boxes keep their results, or (a hostile result box) get
    // them written over the hostile text and spelled again.
    for (const Field result : {Field::Interest, Field::Instalment}) {
      QCOMPARE(f.Box(result)->text(),
               result == Field::Interest ? u"425"_s : u"5"_s);
      QCOMPARE(f.Words(result)->text(), BaselineWords(result));
    }

    f.Fill(u"1000000"_s, u"12"_s, u"18"_s);
    f.Button()->click();
    QCOMPARE(f.Box(Field::Interest)->text(), u"105000"_s);
    QCOMPARE(f.Box(Field::Instalment)->text(), u"92083"_s);
    QCOMPARE(f.Words(Field::Interest)->text(), u"صد و پنج هزار "_s);
    QCOMPARE(f.Words(Field::Instalment)->text(),
             u"نود و دو هزار و هشتاد و سه"_s);
    QCOMPARE(f.reports.errors, errors);
    QCOMPARE(f.reports.validations, validations);
    QVERIFY(f.form.isVisible());
  }

  // A megabyte pasted into a box is cut at once to what a box holds, and a
  // balloon at the box says so; the window computes as before.
  void megabytePasteCut() {
    FormFixture f;
    QLineEdit* box = f.Box(Field::Amount);
    QElapsedTimer clock;
    clock.start();
    f.Paste(Field::Amount, QString(1 << 20, u'7'));
    const qint64 milliseconds = clock.elapsed();
    QVERIFY2(milliseconds < 500, qPrintable(QString::number(milliseconds)));
    QCOMPARE(box->text(), QString(box->maxLength(), u'7'));
    const auto* balloon = f.form.findChild<vamcalc::BoxBalloon*>();
    QVERIFY(balloon != nullptr && balloon->isVisible());
    QVERIFY(balloon->text().contains(u"کنار گذاشته شد"_s));
    QVERIFY(balloon->text().contains(u"۶٬۰۰۰"_s));

    f.Paste(Field::Amount, u"1000000"_s);
    f.Box(Field::Count)->setText(u"12"_s);
    f.Box(Field::Rate)->setText(u"18"_s);
    f.Button()->click();
    QCOMPARE(f.Box(Field::Instalment)->text(), u"92083"_s);
  }

  // Every number the program can read fits whole: the largest of the
  // extended range, written out with a space at each end, is not cut.
  void longestReadableNumberFits() {
    FormFixture f;
    const QString digits = u"1"_s + QString(4932, u'1');
    f.Paste(Field::Amount, u" "_s + digits + u" "_s);
    QCOMPARE(f.Box(Field::Amount)->text().trimmed(), digits);
    const auto* balloon = f.form.findChild<vamcalc::BoxBalloon*>();
    QVERIFY(balloon == nullptr || !balloon->isVisible());
  }
};

WINDOW_TEST_MAIN(HostileInputTest)

#include "hostile_input_test.moc"
