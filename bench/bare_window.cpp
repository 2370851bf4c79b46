#include "bare_window.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "app/shared/window_font.h"

namespace vamcalc {

namespace {

// Rows as far apart as the program's, so the same area is painted.
constexpr int kRowTop = 17;
constexpr int kRowStep = 55;

// The program's captions, so that text shaping costs the same in both
// windows.
constexpr std::array<const char16_t*, 5> kCaptions = {
    u"مبلغ وام", u"تعداد اقساط", u"درصد بهره بانکی", u"جمع کل سود",
    u"مبلغ هر قسط"};

}  // namespace

BareWindow::BareWindow(bool selectableWords, QWidget* parent)
    : QWidget(parent) {
  setFixedSize(400, 349);
  // The program's font, so that both windows lay out the same glyphs.
  setFont(vamcalc::WindowFont());
  for (int row = 0; row < 5; ++row) {
    const int top = kRowTop + row * kRowStep;
    auto* caption = new QLabel(QString::fromUtf16(kCaptions[row]), this);
    caption->setGeometry(263, top + 5, 80, 13);
    caption->setTextFormat(Qt::PlainText);
    auto* box = new QLineEdit(this);
    box->setGeometry(136, top, 121, 21);
    auto* words = new QLabel(this);
    words->setGeometry(4, top + 24, 380, 13);
    words->setTextFormat(Qt::PlainText);
    if (selectableWords) {
      words->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    if (row == 0) {
      firstBox_ = box;
      firstWords_ = words;
    }
  }
  auto* button = new QPushButton(QStringLiteral("محاسبه"), this);
  button->setGeometry(159, 300, 82, 25);
  auto* details = new QPushButton(QStringLiteral("جزئیات…"), this);
  details->setGeometry(12, 300, 82, 25);
}

}  // namespace vamcalc
