// The offers window as its tests drive it: made alone, shown, its parts
// found by the names a screen reader hears, typed into with the keys.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <optional>

#include "app/offers/offer_column.h"
#include "app/offers/offers_window.h"
#include "form_fixture.h"
#include "loan/methods.h"
#include "present/due_dates.h"

// `latin` ("25.59", "1 000 000 000") as the window writes it: Persian
// digits, «٬» between groups, «٫» before the decimals.
QString Persian(const QString& latin);

// "، پیشنهاد ۲" for offer 2, unnamed: what ends the names of its parts.
QString OfferSuffix(int offer);

struct OffersFixture {
  explicit OffersFixture(std::optional<vamcalc::LoanTerms> start = std::nullopt)
      : window(start, vamcalc::JalaliCalendar().dateFromParts(1403, 11, 30),
               reports) {
    window.show();
  }

  // The offers, offer 1 first, in the order they stand from the right.
  QList<vamcalc::OfferColumn*> Columns() const {
    QList<vamcalc::OfferColumn*> columns;
    for (vamcalc::OfferColumn* column : window.findChildren<vamcalc::OfferColumn*>()) {
      if (column->isVisible()) columns << column;
    }
    std::sort(columns.begin(), columns.end(), [](QWidget* a, QWidget* b) {
      return a->mapTo(a->window(), QPoint()).x() >
             b->mapTo(b->window(), QPoint()).x();
    });
    return columns;
  }

  // The control named "`caption`، پیشنهاد `offer`".
  template <class Widget>
  Widget* Named(const QString& caption, int offer) const {
    for (Widget* widget : window.findChildren<Widget*>()) {
      if (widget->accessibleName() == caption + OfferSuffix(offer)) return widget;
    }
    return nullptr;
  }

  void Type(const QString& caption, int offer, const QString& text) const {
    QLineEdit* box = Named<QLineEdit>(caption, offer);
    QVERIFY2(box != nullptr, qPrintable(caption));
    box->setFocus();
    TypeText(box, text);
  }

  // Picks the item `index` of a combo box with the keyboard.
  void Pick(const QString& caption, int offer, int index) const {
    QComboBox* choice = Named<QComboBox>(caption, offer);
    QVERIFY2(choice != nullptr, qPrintable(caption));
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentIndex(), index);
  }

  // The figure `caption` of offer `offer`, read from the label whose
  // accessible name holds it, which must be the caption and the value.
  QString Figure(const QString& caption, int offer) const {
    const QString prefix = caption + OfferSuffix(offer) + QStringLiteral(": ");
    for (QLabel* label : window.findChildren<QLabel*>()) {
      if (label->accessibleName().startsWith(prefix)) {
        if (label->accessibleName() != prefix + label->text()) return QStringLiteral("?");
        return label->text();
      }
    }
    return QStringLiteral("(none)");
  }

  // Types offer `offer` as 1 000 000 000 over 60 months at 23 %.
  void TypeFiveYears(int offer) const {
    Type(QStringLiteral("مبلغ وام"), offer, QStringLiteral("1000000000"));
    Type(QStringLiteral("تعداد اقساط"), offer, QStringLiteral("60"));
    Type(QStringLiteral("درصد سود"), offer, QStringLiteral("23"));
  }

  void AddOffer() const {
    auto* add = window.findChild<QPushButton*>(QStringLiteral("AddOffer"));
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Space);
    // A widget added to a shown window shows, and is laid out, when the
    // event loop comes round.
    QCoreApplication::processEvents();
  }

  QString Verdict() const {
    return window.findChild<QLabel*>(QStringLiteral("Verdict"))->text();
  }

  // The lines under the boxes of `offer` that say what is wrong.
  QStringList Mistakes(int offer) const {
    QStringList texts;
    for (QLabel* label : Columns().value(offer - 1)->findChildren<QLabel*>(
             QStringLiteral("Mistake"))) {
      if (label->isVisible()) texts << label->text();
    }
    return texts;
  }

  RecordingReports reports;
  vamcalc::OffersWindow window;
};

// The four offers of 1 000 000 000 a borrower brings home, typed with the
// keys, unnamed: 23 % over 60 months; 18 % (typed in Persian digits) with a
// 1 % fee and 200 000 000 blocked at 5 %; a shop's 36 quoted instalments of
// 40 000 000 after 3 months' grace; 20 % over 48 months with 6 months'
// grace, its interest spread.
void TypeFourOffers(const OffersFixture& f);

// Names the four offers «بانک الف», «بانک ب», «فروشگاه ج» and «بانک د»;
// after it, their parts are found by these names no more.
void NameFourOffers(const OffersFixture& f);
