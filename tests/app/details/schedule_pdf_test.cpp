#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>
#include <vector>

#include "app/details/schedule_pdf.h"
#include "app/shared/qt_text.h"
#include "loan/methods.h"
#include "present/loan_details.h"
#include "present/method_table.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(vamcalc::SchedulePrint)

namespace {

// The page's margins in points: 15 mm on every side of an A4 page.
constexpr double kMargin = 15 / 25.4 * 72;
// What poppler's rounding of glyph boxes may add, in points.
constexpr double kSlack = 0.5;

// The schedule the details window prints for these inputs, dated 1403/01/15.
vamcalc::SchedulePrint PrintOf(const QString& amount, const QString& count,
                               const QString& rate, vamcalc::LoanMethod method) {
  const vamcalc::LoanDetails details = std::get<vamcalc::LoanDetails>(
      vamcalc::LoanDetails::Read({vamcalc::ToU16(amount), vamcalc::ToU16(count),
                                  vamcalc::ToU16(rate)},
                                 u'.'));
  std::size_t picked = 0;
  while (vamcalc::kMethods[picked].method != method) {
    ++picked;
  }
  return {details.InputsLine(vamcalc::Figures::Persian),
          details.Summaries()[picked],
          details.Schedule(picked, QDate(2024, 4, 3)),
          vamcalc::Figures::Persian};
}

// Runs poppler's pdftotext with `arguments` and returns what it printed.
QString PdfToText(const QStringList& arguments) {
  QProcess process;
  process.start(u"pdftotext"_s, arguments);
  if (!process.waitForFinished(120000) || process.exitCode() != 0) {
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// `text` as a reader searches it: compatibility forms folded (the PDF's
// text comes back as the shaped letters' presentation forms), without the
// direction marks pdftotext adds. Three things the text layer cannot keep
// are folded on both sides: the zero-width non-joiner, which Qt's PDF
// writer draws with the space glyph, so «می‌شود» reads back as «میشود»;
// heh with hamza above, one glyph that reads back as the letter «ۀ»; and
// the short vowels, which pdftotext puts by their position, at times
// before their letter.
QString Searchable(const QString& text) {
  QString folded = text.normalized(QString::NormalizationForm_KC);
  folded.remove(
      QRegularExpression(u"[\\x{200C}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}"
                         u"\\x{064B}-\\x{0652}]"_s));
  folded.replace(u"ۀ"_s, u"هٔ"_s);
  return folded;
}

// The runs of `pattern` in `text`, in order.
QStringList Runs(const QString& text, const QRegularExpression& pattern) {
  QStringList runs;
  for (const QRegularExpressionMatch& match :
       pattern.globalMatch(Searchable(text))) {
    runs.append(match.captured());
  }
  return runs;
}

// The words and the numbers of a text, apart: pdftotext places numbers
// and punctuation by its own guess at a line's direction, so that
// «(تعداد اقساط + ۱) ÷ ۲۴۰۰» reads back with ۲۴۰۰ before ۱.
const QRegularExpression kWord(u"[\\p{L}\\p{M}]+"_s);
const QRegularExpression kNumber(u"\\p{N}+"_s);

// Whether `part` appears in `whole` word for word, in the same order.
bool ContainsInOrder(const QStringList& whole, const QStringList& part) {
  return std::search(whole.begin(), whole.end(), part.begin(), part.end()) !=
         whole.end();
}

struct WordBox {
  int page;
  double left, top, right, bottom;
  QString text;
};

// The words of pdftotext's -bbox page, with their boxes in points from the
// page's top left corner.
std::vector<WordBox> WordBoxes(const QString& html, QSizeF* page) {
  static const QRegularExpression pageTag(
      u"<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"_s);
  static const QRegularExpression item(
      u"<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
      u"xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"_s);
  const QRegularExpressionMatch size = pageTag.match(html);
  *page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
  std::vector<WordBox> boxes;
  int pageNumber = 0;
  for (const QRegularExpressionMatch& match : item.globalMatch(html)) {
    if (match.captured(1).isEmpty()) {
      ++pageNumber;
      continue;
    }
    boxes.push_back({pageNumber, match.captured(1).toDouble(),
                     match.captured(2).toDouble(), match.captured(3).toDouble(),
                     match.captured(4).toDouble(), match.captured(5)});
  }
  return boxes;
}

}  // namespace

class SchedulePdfTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  // Writes `print` to a file of its own and returns its path.
  QString Save(const vamcalc::SchedulePrint& print) {
    static int number = 0;
    const QString path = dir_.filePath(u"%1.pdf"_s.arg(++number));
    const QByteArray pdf = vamcalc::SchedulePdf(print);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
      return {};
    }
    return path;
  }

  static void Loans() {
    QTest::addColumn<vamcalc::SchedulePrint>("print");
    const auto annuity = vamcalc::LoanMethod::Annuity;
    QTest::newRow("a billion over 60 months at 23%, equal instalments")
        << PrintOf(u"1000000000"_s, u"60"_s, u"23"_s, annuity);
    QTest::newRow("10^14 over 1200 months at 99.9999%, equal instalments")
        << PrintOf(u"100000000000000"_s, u"1200"_s, u"99.9999"_s, annuity);
    QTest::newRow("10^15 over 1200 months at 99.9999%, equal instalments")
        << PrintOf(u"1000000000000000"_s, u"1200"_s, u"99.9999"_s, annuity);
    QTest::newRow("10^15 over 1200 months at 99.9999%, quick rule")
        << PrintOf(u"1000000000000000"_s, u"1200"_s, u"99.9999"_s,
                   vamcalc::LoanMethod::QuickRule);
    // Wider than any loan gives, so that the table has to get smaller.
    vamcalc::SchedulePrint widest =
        PrintOf(u"1000000000000000"_s, u"1200"_s, u"99.9999"_s, annuity);
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    widest.summary = {annuity, kMost, kMost, kMost, kMost};
    widest.table =
        vamcalc::ScheduleTable({{1200, kMost, kMost, kMost, kMost}}, QDate(2024, 4, 3));
    QTest::newRow("the widest figures a cell can hold") << widest;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) {
      QSKIP("pdftotext (poppler-utils) is not installed");
    }
  }

  void everyWordOnThePrintableArea_data() { Loans(); }

  // Every word lies inside the margins, and no two figures of a line
  // cover each other, as a figure running into the next column would.
  void everyWordOnThePrintableArea() {
    QFETCH(vamcalc::SchedulePrint, print);
    const QString path = Save(print);
    QVERIFY(!path.isEmpty());
    QSizeF page;
    std::vector<WordBox> boxes =
        WordBoxes(PdfToText({u"-bbox"_s, path, u"-"_s}), &page);
    QVERIFY2(boxes.size() > 100, qPrintable(QString::number(boxes.size())));
    QCOMPARE(page, QSizeF(595, 842));
    for (const WordBox& box : boxes) {
      QVERIFY2(box.left >= kMargin - kSlack &&
                   box.right <= page.width() - kMargin + kSlack &&
                   box.top >= kMargin - kSlack &&
                   box.bottom <= page.height() - kMargin + kSlack,
               qPrintable(u"«%1» on page %2 at %3,%4–%5,%6"_s.arg(box.text)
                              .arg(box.page)
                              .arg(box.left)
                              .arg(box.top)
                              .arg(box.right)
                              .arg(box.bottom)));
    }
    std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) {
      return std::tie(a.page, a.top, a.left) < std::tie(b.page, b.top, b.left);
    });
    // pdftotext gives a Persian word letter by letter, and joined letters
    // overlap a little; figures come whole.
    static const QRegularExpression digit(u"\\p{N}"_s);
    std::erase_if(boxes, [](const WordBox& box) {
      return !box.text.contains(digit);
    });
    for (std::size_t i = 1; i < boxes.size(); ++i) {
      const WordBox& a = boxes[i - 1];
      const WordBox& b = boxes[i];
      if (a.page == b.page && std::abs(a.top - b.top) < kSlack) {
        QVERIFY2(a.right <= b.left + kSlack,
                 qPrintable(u"«%1» covers «%2» on page %3"_s.arg(a.text, b.text)
                                .arg(a.page)));
      }
    }
  }

  void noBorderThroughAFigure_data() { Loans(); }

  // No figure runs over its cell's border, where the cell would cut it: on
  // the first and the last page, drawn at 300 dots an inch, no column of
  // inked dots runs on past a figure's box both above and below it, as a
  // table's vertical line does and letters do not. The grid's hairlines
  // come out light grey.
  void noBorderThroughAFigure() {
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty()) {
      QSKIP("pdftoppm (poppler-utils) is not installed");
    }
    QFETCH(vamcalc::SchedulePrint, print);
    const QString path = Save(print);
    QVERIFY(!path.isEmpty());
    QSizeF page;
    const std::vector<WordBox> boxes =
        WordBoxes(PdfToText({u"-bbox"_s, path, u"-"_s}), &page);
    QVERIFY(!boxes.empty());
    static const QRegularExpression digit(u"\\p{N}"_s);
    int figures = 0;
    for (const int number : {1, boxes.back().page}) {
      const QString image = dir_.filePath(u"page"_s);
      QCOMPARE(QProcess::execute(
                   u"pdftoppm"_s,
                   {u"-r"_s, u"300"_s, u"-gray"_s, u"-f"_s,
                    QString::number(number), u"-l"_s, QString::number(number),
                    u"-singlefile"_s, path, image}),
               0);
      const QImage picture(image + u".pgm"_s);
      QVERIFY(!picture.isNull());
      const double scale = picture.width() / page.width();
      // Three dots of the line either side of the box.
      const auto crossed = [&](int x, int from, int to) {
        for (int y = from; y <= to; ++y) {
          if (qGray(picture.pixel(x, y)) >= 240) {
            return false;
          }
        }
        return true;
      };
      for (const WordBox& box : boxes) {
        if (box.page != number || !box.text.contains(digit)) {
          continue;
        }
        ++figures;
        const int above = static_cast<int>(std::floor(box.top * scale));
        const int below = static_cast<int>(std::ceil(box.bottom * scale));
        for (int x = static_cast<int>(std::ceil((box.left + kSlack) * scale));
             x <= static_cast<int>((box.right - kSlack) * scale); ++x) {
          QVERIFY2(!crossed(x, above - 3, above - 1) ||
                       !crossed(x, below + 1, below + 3),
                   qPrintable(u"a line through «%1» on page %2"_s.arg(box.text)
                                  .arg(number)));
        }
      }
    }
    QVERIFY(figures > 10);
  }

  void textReadsBack_data() { Loans(); }

  // Copied out of the PDF, the text is the schedule's own: the headings,
  // every word of the method's description and of the rounding note in
  // the order written, and every figure whole.
  void textReadsBack() {
    QFETCH(vamcalc::SchedulePrint, print);
    const vamcalc::LoanMethod method = print.summary.method;
    const QString path = Save(print);
    QVERIFY(!path.isEmpty());
    const QString text = PdfToText({path, u"-"_s});
    const QStringList words = Runs(text, kWord);
    const QStringList numbers = Runs(text, kNumber);
    QVERIFY(!words.isEmpty());
    const vamcalc::MethodRow& texts = vamcalc::RowOf(method);
    QStringList expected;
    for (const std::u16string_view heading : vamcalc::ScheduleTable::kHeadings) {
      expected << vamcalc::FromU16(heading);
    }
    expected << u"جدول اقساط وام"_s << vamcalc::FromU16(texts.name)
             << vamcalc::FromU16(print.table.Cell(print.table.LineCount() - 1, 0,
                                                  vamcalc::Figures::Persian))
             << vamcalc::FromU16(texts.description)
             << vamcalc::FromU16(texts.roundingNote);
    for (const QString& line : expected) {
      QVERIFY2(ContainsInOrder(words, Runs(line, kWord)),
               qPrintable(u"«%1» not in:\n%2"_s.arg(line, text.left(3000))));
      for (const QString& number : Runs(line, kNumber)) {
        QVERIFY2(numbers.contains(number), qPrintable(number));
      }
    }
    const QStringList split = Searchable(text).split(
        QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    const QSet<QString> tokens(split.begin(), split.end());
    const vamcalc::ScheduleTotals& totals = print.table.Totals();
    std::vector<std::int64_t> figures = {
        print.summary.instalment, print.summary.lastInstalment,
        print.summary.totalInterest, print.summary.totalRepayment,
        totals.instalments, totals.interest, totals.principal};
    for (const vamcalc::ScheduleRow& row : print.table.Rows()) {
      figures.insert(figures.end(), {row.instalment, row.interest,
                                     row.principal, row.remaining});
    }
    for (const std::int64_t figure : figures) {
      const QString whole = vamcalc::FromU16(
          vamcalc::FigureText(figure, vamcalc::Figures::Persian));
      QVERIFY2(tokens.contains(whole), qPrintable(whole));
    }
  }
};

WINDOW_TEST_MAIN(SchedulePdfTest)
#include "schedule_pdf_test.moc"
