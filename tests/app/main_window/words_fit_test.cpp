#include <QRegularExpression>
#include <QTest>

#include "app/shared/window_font.h"
#include "form_fixture.h"
#include "spelling/spelling.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// How a number's words may show under its box.
enum class Shown {
  Whole,            // every word, none cut short
  WholeOrCutShort,  // past the floor: cut short with an ellipsis
};

}  // namespace

Q_DECLARE_METATYPE(Shown)

namespace {

// The height and width that `text` takes laid out in `label`'s font,
// wrapped at its width.
QSize LaidOut(const QLabel* label, const QString& text) {
  const QFontMetrics metrics(label->font());
  return metrics
      .boundingRect(QRect(0, 0, label->width(), 10000),
                    Qt::TextWordWrap | Qt::AlignHCenter, text)
      .size();
}

}  // namespace

class WordsFitTest : public QObject {
  Q_OBJECT

 private slots:
  void longNumbers_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("number");
    QTest::addColumn<Shown>("shown");
    const std::pair<const char*, QString> whole[] = {
        {"ten digits", u"1777777777"_s},
        {"largest 64-bit", u"9223372036854775807"_s},
        {"64-bit sevens", u"7777777777777777777"_s},
        {"27 digits, one word per group", u"100000000000000000000000000"_s},
    };
    // At the 7-point floor the widest words of 19 digits and more may no
    // longer fit whole in a box's room.
    const std::pair<const char*, QString> maybeCut[] = {
        {"widest 64-bit groups", u"8888888888888888888"_s},
        {"20 digits, widest groups", u"88888888888888888888"_s},
        {"21 digits", u"888888888888888888888"_s},
        {"27 sevens", u"777777777777777777777777777"_s},
        {"27 widest groups", u"888888888888888888888888888"_s},
    };
    for (const Field field : kFields) {
      for (const auto& [name, number] : whole) {
        QTest::addRow("%s in %s", name, FieldName(field))
            << field << number << Shown::Whole;
      }
      for (const auto& [name, number] : maybeCut) {
        QTest::addRow("%s in %s", name, FieldName(field))
            << field << number << Shown::WholeOrCutShort;
      }
    }
  }

  // Whatever the scale factor, the words of a long number stand whole
  // inside their label, at the floor size or larger, or cut short with an
  // ellipsis and whole in the tooltip, the label's name and the box's
  // description; and the label covers no other control.
  void longNumbers() {
    QFETCH(Field, field);
    QFETCH(QString, number);
    QFETCH(Shown, shown);
    FormFixture f;
    f.Box(field)->setText(number);
    const QString words = QString::fromStdU16String(
        vamcalc::SpellNumber(number.toStdU16String()));
    vamcalc::WordsLabel* label = f.Words(field);
    QVERIFY(f.reports.errors.isEmpty());

    const QString text = label->text();
    if (text == words) {
      QCOMPARE(label->toolTip(), QString());
    } else {
      QCOMPARE(shown, Shown::WholeOrCutShort);
      QVERIFY(text.endsWith(u'…'));
      QCOMPARE(label->toolTip(), words);
      // What shows is the words from their start, each word whole, so no
      // part of them reads as a smaller number.
      const QStringList all = words.split(u' ', Qt::SkipEmptyParts);
      const QStringList head = text.chopped(1).split(
          QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
      QVERIFY(!head.isEmpty() && head.size() < all.size());
      QCOMPARE(head, all.mid(0, head.size()));
    }
    QCOMPARE(label->Words(), words);
    QCOMPARE(label->accessibleName(), words);
    QCOMPARE(f.Box(field)->accessibleDescription(), words);

    // Below 7 points the dots of پ and ش run together.
    QVERIFY2(label->font().pointSizeF() >= 7.0,
             qPrintable(QString::number(label->font().pointSizeF())));
    const QSize needed = LaidOut(label, text);
    QVERIFY2(
        needed.height() <= label->height() && needed.width() <= label->width(),
        qPrintable(u"%1x%2 in %3x%4"_s.arg(needed.width())
                       .arg(needed.height())
                       .arg(label->width())
                       .arg(label->height())));

    QVERIFY(f.form.rect().contains(label->geometry()));
    for (const QWidget* other :
         f.form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (other != label && !other->isWindow()) {
        QVERIFY2(!other->geometry().intersects(label->geometry()),
                 qPrintable(other->objectName()));
      }
    }
  }

  void cutShortWhereQtCuts_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");  // of the room, at the floor size
    QTest::newRow("27 widest groups on one line")
        << u"888888888888888888888888888"_s << 220 << 1;
    QTest::newRow("27 widest groups on two lines")
        << u"888888888888888888888888888"_s << 220 << 2;
    QTest::newRow("27 sevens on three lines")
        << u"777777777777777777777777777"_s << 160 << 3;
    QTest::newRow("21 digits on two narrow lines")
        << u"888888888888888888888"_s << 110 << 2;
  }

  // Words too long for their room show as Qt's own text layout would put
  // them: each full line broken where Qt breaks it, and the last cut where
  // QFontMetrics::elidedText cuts it, back to the last whole word.
  void cutShortWhereQtCuts() {
    QFETCH(QString, number);
    QFETCH(int, width);
    QFETCH(int, lines);
    QWidget window;
    window.setFont(vamcalc::WindowFont());
    window.setLayoutDirection(Qt::RightToLeft);
    auto* label = new vamcalc::WordsLabel(&window);
    QFont floor = window.font();
    floor.setPointSizeF(vamcalc::kWordsFloorPoints);
    label->resize(width, 10);
    label->SetRoom(lines * QFontMetrics(floor).lineSpacing());
    const QString words = QString::fromStdU16String(
        vamcalc::SpellNumber(number.toStdU16String()));
    label->ShowWords(words);
    QCOMPARE(label->font().pointSizeF(), vamcalc::kWordsFloorPoints);
    const QString text = label->text();
    QVERIFY2(text.endsWith(u'…'), qPrintable(text));
    const QFontMetrics metrics(label->font());
    const auto linesHigh = [&metrics, width](const QString& line) {
      return metrics
                 .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap,
                               line)
                 .height() /
             metrics.lineSpacing();
    };
    const QStringList all = words.split(u' ', Qt::SkipEmptyParts);
    const QStringList shown = text.split(u'\n');
    QVERIFY(shown.size() <= lines);
    qsizetype used = 0;
    for (qsizetype n = 0; n + 1 < shown.size(); ++n) {
      const QStringList line = shown[n].split(u' ', Qt::SkipEmptyParts);
      QCOMPARE(line, all.mid(used, line.size()));
      used += line.size();
      // Qt keeps the line on one line, and moves the next word down.
      QCOMPARE(linesHigh(shown[n]), 1);
      QCOMPARE(linesHigh(shown[n] + u' ' + all.at(used)), 2);
    }
    // The words after the full lines, as spelled (some have two spaces).
    QString rest = words.trimmed();
    for (qsizetype n = 0; n < used; ++n) {
      rest = rest.mid(rest.indexOf(u' ') + 1).trimmed();
    }
    QString cut = metrics.elidedText(rest, Qt::ElideRight, width);
    QVERIFY(cut.endsWith(u'…'));
    cut.chop(1);
    while (cut.endsWith(QChar(0x200D))) cut.chop(1);
    // Compared a space for a run of spaces.
    cut = cut.simplified();
    rest = rest.simplified();
    const QString kept = shown.last().chopped(1).simplified();
    QVERIFY2(rest.startsWith(kept) && cut.startsWith(kept),
             qPrintable(u"«%1» of «%2», Qt keeps «%3»"_s.arg(kept, rest, cut)));
    QVERIFY(kept.isEmpty() || rest.at(kept.size()) == u' ');
    // The next whole word would have run past where Qt cuts.
    qsizetype next = rest.indexOf(u' ', kept.size() + 1);
    if (next < 0) next = rest.size();
    QVERIFY2(next > cut.size(),
             qPrintable(u"«%1» left out of «%2»"_s.arg(
                 rest.mid(kept.size(), next - kept.size()), cut)));
    QVERIFY(metrics.horizontalAdvance(shown.last()) <= width);
  }

  // A short number keeps the first line where the single line always was.
  void shortWordsStayOnTheFirstLine() {
    FormFixture f;
    f.Type(Field::Amount, u"12"_s);
    QLabel* label = f.Words(Field::Amount);
    QCOMPARE(label->text(), u"دوازده"_s);
    QCOMPARE(label->font().pointSizeF(), 8.0);
    QCOMPARE(label->pos(), QPoint(4, 41));
    QVERIFY(label->alignment() & Qt::AlignTop);
  }
};

WINDOW_TEST_MAIN(WordsFitTest)

#include "words_fit_test.moc"
