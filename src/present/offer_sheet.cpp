#include "present/offer_sheet.h"

#include <algorithm>

#include "present/tab_text.h"

namespace vamcalc {

namespace {

constexpr int kRateDecimals = 2;
constexpr int kSolvedDecimals = 4;

// The effective rate as the verdict names it; empty for an offer without.
std::u16string EffectiveText(const OfferResult& result, Figures figures) {
  if (result.rates != RateOutcome::Shown) return {};
  return FixedPercentText(result.effectiveE2, kRateDecimals, figures);
}

std::u16string Joined(const std::vector<std::u16string>& parts,
                      std::u16string_view between) {
  std::u16string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += between;
    text += parts[i];
  }
  return text;
}

}  // namespace

std::u16string_view RateNote(RateOutcome outcome) {
  switch (outcome) {
    case RateOutcome::Shown:
      return {};
    case RateOutcome::CostsNothing:
      return u"این پیشنهاد هزینه‌ای ندارد: آنچه دریافت می‌شود، با سود سپرده، "
             u"از آنچه پرداخت می‌شود بیشتر است";
    case RateOutcome::NoSingleRate:
      return u"جریان پول این پیشنهاد یک نرخ یگانه ندارد";
    case RateOutcome::AboveHundredPercentAMonth:
      return u"نرخ این پیشنهاد از ۱۰۰ درصد در ماه بیشتر است";
  }
  return {};
}

std::u16string_view SolvedNote(SolvedOutcome outcome) {
  switch (outcome) {
    case SolvedOutcome::NotQuoted:
    case SolvedOutcome::Solved:
      return {};
    case SolvedOutcome::NoRateGivesIt:
      return u"هیچ نرخی از ۰ تا ۱۰۰ درصد این قسط را نمی‌دهد";
  }
  return {};
}

const std::array<std::u16string_view, kOfferFigures>& OfferFigureCaptions() {
  static constexpr std::array<std::u16string_view, kOfferFigures> kCaptions = {
      u"دریافتی در آغاز", u"قسط نخست",         u"قسط آخر",
      u"جمع پرداختی",     u"هزینهٔ وام",        u"نرخ مؤثر سالانه",
      u"نرخ اسمی سالانه", u"نرخ حل‌شده"};
  return kCaptions;
}

std::array<std::u16string, kOfferFigures> OfferFigureTexts(
    const OfferResult& result, Figures figures) {
  std::array<std::u16string, kOfferFigures> texts;
  const auto set = [&texts](OfferFigure figure, std::u16string text) {
    texts[static_cast<std::size_t>(figure)] = std::move(text);
  };
  set(OfferFigure::Received, FigureText(result.received, figures));
  set(OfferFigure::FirstInstalment, FigureText(result.firstInstalment, figures));
  set(OfferFigure::LastInstalment, FigureText(result.lastInstalment, figures));
  set(OfferFigure::Paid, FigureText(result.paid, figures));
  set(OfferFigure::Cost, FigureText(result.cost, figures));
  if (result.rates == RateOutcome::Shown) {
    set(OfferFigure::Effective, EffectiveText(result, figures));
    set(OfferFigure::Nominal,
        FixedPercentText(result.nominalE2, kRateDecimals, figures));
  } else {
    set(OfferFigure::Effective, std::u16string(RateNote(result.rates)));
  }
  if (result.solved == SolvedOutcome::Solved) {
    set(OfferFigure::Solved,
        FixedPercentText(result.solvedRateE4, kSolvedDecimals, figures));
  } else {
    set(OfferFigure::Solved, std::u16string(SolvedNote(result.solved)));
  }
  return texts;
}

std::u16string OfferName(std::size_t index, Figures figures) {
  return u"پیشنهاد " +
         FigureText(static_cast<std::int64_t>(index) + 1, figures);
}

std::u16string OfferPartName(std::u16string_view caption, std::size_t index,
                             Figures figures) {
  return std::u16string(caption) + u"، " + OfferName(index, figures);
}

OfferVerdict JudgeOffers(std::span<const OfferResult* const> offers,
                         Figures figures) {
  std::vector<std::size_t> numbers;  // the offers with figures
  std::vector<OfferResult> results;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    if (offers[i] != nullptr) {
      numbers.push_back(i);
      results.push_back(*offers[i]);
    }
  }
  OfferVerdict verdict;
  if (results.size() < 2) return verdict;
  const OfferComparison comparison = CompareOffers(results);
  if (comparison.cheapest.empty()) {
    verdict.text = u"هیچ‌یک از پیشنهادها نرخ مؤثری برای مقایسه ندارد";
    return verdict;
  }

  std::vector<std::u16string> cheapestNames;
  std::vector<std::u16string> otherRates;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const bool cheapest =
        std::find(comparison.cheapest.begin(), comparison.cheapest.end(), i) !=
        comparison.cheapest.end();
    if (cheapest) {
      verdict.cheapest.push_back(numbers[i]);
      cheapestNames.push_back(OfferName(numbers[i], figures));
    } else if (results[i].rates == RateOutcome::Shown) {
      otherRates.push_back(EffectiveText(results[i], figures));
    }
  }
  const std::size_t first = comparison.cheapest.front();
  const OfferResult& best = results[first];
  std::u16string& text = verdict.text;
  if (cheapestNames.size() == 1) {
    text = cheapestNames.front() +
           (results.size() == 2 ? u" ارزان‌تر است" : u" ارزان‌ترین است");
    if (best.rates == RateOutcome::CostsNothing) {
      text += u": هزینه‌ای ندارد";
    } else {
      text += u": نرخ مؤثر " + EffectiveText(best, figures);
    }
  } else if (best.rates == RateOutcome::CostsNothing) {
    text = Joined(cheapestNames, u" و ") + u" هیچ‌کدام هزینه‌ای ندارند";
  } else {
    text = u"نرخ مؤثر " + Joined(cheapestNames, u" و ") + u" برابر است: " +
           EffectiveText(best, figures);
  }
  if (!otherRates.empty()) {
    text += u" در برابر " + Joined(otherRates, u"، ");
  }
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (i == first) continue;
    const std::int64_t over = comparison.costOverCheapest[i];
    text += u"\nهزینهٔ " + OfferName(numbers[i], figures) + u" از " +
            OfferName(numbers[first], figures);
    if (over == 0) {
      text += u" برابر است";
    } else {
      text += u"، " + FigureText(over < 0 ? -over : over, figures) +
              (over > 0 ? u" ریال بیشتر است" : u" ریال کمتر است");
    }
  }
  return verdict;
}

std::u16string ComparisonTabText(std::span<const OfferResult* const> offers) {
  std::vector<std::u16string> heading{std::u16string()};
  std::vector<std::array<std::u16string, kOfferFigures>> columns;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    if (offers[i] != nullptr) {
      heading.push_back(OfferName(i, Figures::Plain));
      columns.push_back(OfferFigureTexts(*offers[i], Figures::Plain));
    }
  }
  std::u16string text;
  AddTabLine(text, heading);
  for (std::size_t figure = 0; figure < kOfferFigures; ++figure) {
    std::vector<std::u16string> line{
        std::u16string(OfferFigureCaptions()[figure])};
    bool any = false;
    for (const auto& column : columns) {
      line.push_back(column[figure]);
      any = any || !column[figure].empty();
    }
    // The solved rate's line only when some instalment was quoted.
    if (any) {
      AddTabLine(text, line);
    }
  }
  // The verdict reads as a sentence, so its rates keep their percent sign.
  const std::u16string verdict = JudgeOffers(offers, Figures::Latin).text;
  if (!verdict.empty()) {
    text += verdict;
    text += u'\n';
  }
  return text;
}

}  // namespace vamcalc
