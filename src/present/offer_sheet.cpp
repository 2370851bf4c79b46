/*
 * Turns worked-out offers into the texts shown, copied and used as file names. OfferName and
 * OfferFigureTexts supply the names and figures that other functions build on. JudgeOffers gathers
 * the offers that have results, passes them to CompareOffers, and has Ranking and AddCostLines put
 * the outcome into sentences. OfferTermTexts gives the same captions for whichever offer it is
 * asked about, which lets ComparisonTabText set offers side by side. No state is kept between
 * calls, but the caption and help arrays must follow the order of OfferFigure.
 */
#include "present/offer_sheet.h"

#include <algorithm>
#include <variant>

#include "present/method_table.h"
#include "present/offer_fields.h"
#include "present/tab_text.h"
#include "text/pasted_text.h"

namespace vamcalc {

namespace {

// Two decimals go with the E2 rates and four with the E4 solved rate; the count and the scale of
// the value have to change together.
constexpr int kRateDecimals = 2;
constexpr int kSolvedDecimals = 4;

// The effective rate as the verdict names it; empty for an offer without.
std::u16string EffectiveText(const OfferResult& result, Figures figures) {
  // Callers put this text straight into a sentence, so they check the outcome first, or the
  // sentence would end without its figure.
  if (result.rates != RateOutcome::Shown) return {};
  return FixedPercentText(result.effectiveE2, kRateDecimals, figures);
}

std::u16string Joined(const std::vector<std::u16string>& parts,
                      std::u16string_view between) {
  std::u16string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The separator goes only between parts, so one part comes back unchanged and an empty list
    // gives an empty text.
    if (i > 0) text += between;
    text += parts[i];
  }
  return text;
}

// The first line of the verdict: the cheapest of `results` (named
// `names`) by name with their rate, then the others from the cheaper on,
// then those without a rate.
std::u16string Ranking(const std::vector<std::size_t>& cheapest,
                       const std::vector<OfferResult>& results,
                       const std::vector<std::u16string>& names,
                       Figures figures) {
  // An index i means the same offer in `results`, `names` and `cheapest`. Each offer lands in
  // exactly one of these three groups, and being among the cheapest is tested first because a
  // cheapest offer may have no rate to show.
  std::vector<std::u16string> cheapestNames;
  std::vector<std::size_t> others;
  std::vector<std::u16string> rateless;
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (std::find(cheapest.begin(), cheapest.end(), i) != cheapest.end()) {
      cheapestNames.push_back(names[i]);
    } else if (results[i].rates == RateOutcome::Shown) {
      others.push_back(i);
    } else {
      rateless.push_back(names[i]);
    }
  }
  // Offers at equal rates keep the order they were entered in. With rates 2500, 2300 and 2500 at
  // indices 0, 2 and 3, the order becomes 2, 0, 3.
  std::stable_sort(others.begin(), others.end(),
                   [&results](std::size_t a, std::size_t b) {
                     return results[a].effectiveE2 < results[b].effectiveE2;
                   });
  // The first of the cheapest speaks for all of them, as the sentence gives one rate or one remark
  // for the group. `cheapest` must not be empty here; JudgeOffers sees to that before calling.
  const OfferResult& best = results[cheapest.front()];
  const bool costsNothing = best.rates == RateOutcome::CostsNothing;
  const std::u16string joined = Joined(cheapestNames, u" و ");
  std::u16string text;
  if (cheapest.size() == results.size()) {
    // All alike: none is cheaper than another.
    text = costsNothing ? joined + u" هیچ‌کدام هزینه‌ای ندارند"
                : u"نرخ مؤثر " + joined + u" برابر است: " +
                      EffectiveText(best, figures);
    return text;
  }
  // Persian uses the comparative for two and the superlative for more. Only offers with results
  // count, so three offers with one held back still read as two.
  text = results.size() == 2 ? u"ارزان‌تر: " : u"ارزان‌ترین: ";
  text += joined;
  // An offer that costs nothing has no rate to print, so the sentence says that instead. The verb
  // or the wording of the rate also changes when several offers share the first place.
  if (costsNothing) {
    text += cheapest.size() == 1 ? u" که هزینه‌ای ندارد"
                                 : u" که هزینه‌ای ندارند";
  } else {
    text += cheapest.size() == 1 ? u" با نرخ مؤثر " : u" با نرخ مؤثر برابر ";
    text += EffectiveText(best, figures);
  }
  if (!others.empty()) {
    std::vector<std::u16string> rated;
    for (const std::size_t i : others) {
      rated.push_back(names[i] + u" " +
                      EffectiveText(results[i], figures));
    }
    text += u"؛ سپس " + Joined(rated, u"، ");
  }
  if (!rateless.empty()) {
    text += u"؛ " + std::u16string(kNoEffectiveRate) + u": " +
            Joined(rateless, u"، ");
  }
  return text;
}

// Months from the loan's day to the last instalment, grace included.
int MonthsOf(const OfferResult& result) { return result.flows.back().month; }

// Why `dearer`, at a higher rate than `cheapest`, costs fewer rials: it is
// paid back sooner, or less is received at its start.
std::u16string WhyFewerRials(const OfferResult& dearer, std::u16string_view name,
                             const OfferResult& cheapest,
                             std::u16string_view cheapestName, Figures figures) {
  // Both reasons can hold at once and are then joined. A loan of 12 months receiving 90,000,000,
  // set against one of 24 months receiving 100,000,000, names both lengths and then the 10,000,000
  // received less.
  std::vector<std::u16string> reasons;
  if (MonthsOf(dearer) < MonthsOf(cheapest)) {
    reasons.push_back(u"در " + FigureText(MonthsOf(dearer), figures) +
                      u" ماه پس داده می‌شود و " + std::u16string(cheapestName) +
                      u" در " + FigureText(MonthsOf(cheapest), figures) +
                      u" ماه");
  }
  if (dearer.received < cheapest.received) {
    reasons.push_back(u"در آغاز " +
                      FigureText(cheapest.received - dearer.received, figures) +
                      u" ریال کمتر دریافت می‌شود");
  }
  if (reasons.empty()) {
    // As long and as large: its payments come sooner.
    reasons.push_back(u"زودتر پس داده می‌شود");
  }
  return u"هزینهٔ کمتر " + std::u16string(name) +
         u" با نرخ بیشتر از آن است که " + Joined(reasons, u"، و ");
}

// A line for each offer but the first cheapest: its cost against the
// cheapest's, and below it why, where it is fewer rials at a higher rate.
void AddCostLines(const OfferComparison& comparison,
                  const std::vector<OfferResult>& results,
                  const std::vector<std::u16string>& names, Figures figures,
                  std::vector<std::u16string>& lines) {
  // One offer serves as the yardstick even when several tie for cheapest. The others in the tie
  // still get a cost line, because an equal rate does not mean an equal cost in rials.
  const std::size_t first = comparison.cheapest.front();
  const std::u16string& firstName = names[first];
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (i == first) continue;
    const std::int64_t over = comparison.costOverCheapest[i];
    const std::u16string& name = names[i];
    std::u16string line = u"هزینهٔ " + name + u" از " + firstName;
    if (over == 0) {
      line += u" برابر است";
    } else {
      // The words carry the direction, so the figure is written without its sign: -5,000,000
      // becomes 5,000,000 followed by "less".
      line += u"، " + FigureText(over < 0 ? -over : over, figures) +
              (over > 0 ? u" ریال بیشتر است" : u" ریال کمتر است");
    }
    lines.push_back(std::move(line));
    // The explanation speaks of a higher rate, so it must not be given for an offer that has no
    // rate or that ties for cheapest.
    const bool dearerRate =
        results[i].rates == RateOutcome::Shown &&
        std::find(comparison.cheapest.begin(), comparison.cheapest.end(), i) ==
            comparison.cheapest.end();
    if (over < 0 && dearerRate) {
      lines.push_back(WhyFewerRials(results[i], name, results[first],
                                    firstName, figures));
    }
  }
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

// Callers index this array with the enum value cast to a number, so a new OfferFigure needs its
// caption at the same position. The array is static, which keeps the returned reference and the
// views in it valid for the whole run.
const std::array<std::u16string_view, kOfferFigures>& OfferFigureCaptions() {
  static constexpr std::array<std::u16string_view, kOfferFigures> kCaptions = {
      u"دریافتی در آغاز", u"قسط نخست",         u"قسط آخر",
      u"جمع پرداختی",     u"هزینهٔ وام",        u"نرخ مؤثر سالانه",
      u"نرخ اسمی سالانه", u"نرخ حل‌شده"};
  return kCaptions;
}

// Neighbouring literals without a comma between them form one entry. A comma lost between entries
// would merge two helps, shift those after them and leave the last one empty, with no error from
// the compiler.
const std::array<std::u16string_view, kOfferFigures>& OfferFigureHelp() {
  static constexpr std::array<std::u16string_view, kOfferFigures> kHelp = {
      u"آنچه در روز وام به دست وام‌گیرنده می‌رسد: مبلغ وام منهای کارمزد و "
      u"سپرده.",
      u"قسط نخست، پس از دورهٔ تنفس؛ سود تنفسِ پخش‌شده در اقساط در آن هست.",
      u"قسط آخر، که باقی گرد کردن‌ها را می‌گیرد؛ سپرده همراه آن پس داده "
      u"می‌شود.",
      u"جمع همهٔ قسط‌ها و سود ماه‌های تنفس که پرداخت می‌شود.",
      u"هزینهٔ وام به ریال: جمع پرداختی به‌اضافهٔ کارمزد، منهای مبلغ وام و "
      u"جمع سود سپرده. وامی بلندتر با نرخی کمتر هم ریال بیشتری هزینه دارد؛ "
      u"برای مقایسه نرخ مؤثر را ببینید.",
      u"نرخ مقایسه: نرخ ماهانهٔ m که با آن پول خود وام‌گیرنده، ماه به ماه، "
      u"ارزشی برابر صفر دارد (دریافتی در روز وام؛ قسط‌ها و سود تنفس "
      u"پرداختی؛ سود سپرده و بازگشت سپرده)، سالانه‌شده: (۱ + m) به توان ۱۲ "
      u"منهای ۱. کارمزد، سپرده و تنفس همه در آن دیده می‌شوند.",
      u"همان نرخ ماهانهٔ m نرخ مؤثر، ضرب در ۱۲، بی مرکب شدن؛ هم‌سنگ درصد "
      u"سودی که بانک‌ها اعلام می‌کنند.",
      u"تنها برای قسط اعلام‌شده: درصد سود سالانه‌ای که روش انتخاب‌شده با آن "
      u"همین قسط را از مبلغ وام می‌سازد؛ کارمزد، سپرده و تنفس در آن نیستند. "
      u"از این رو برای قسط اعلام‌شده سه نرخ دیده می‌شود."};
  return kHelp;
}

std::array<std::u16string, kOfferFigures> OfferFigureTexts(
    const OfferResult& result, Figures figures) {
  std::array<std::u16string, kOfferFigures> texts;
  // Each text is placed by its enum value, so the order of the calls below does not matter. A
  // figure that is not set keeps the empty string it started with, as the nominal rate does when
  // no rate is shown.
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
  // SolvedNote is empty when no instalment was quoted, so the figure is then blank rather than
  // explained.
  if (result.solved == SolvedOutcome::Solved) {
    set(OfferFigure::Solved,
        FixedPercentText(result.solvedRateE4, kSolvedDecimals, figures));
  } else {
    set(OfferFigure::Solved, std::u16string(SolvedNote(result.solved)));
  }
  return texts;
}

std::u16string OfferName(std::u16string_view typed, std::size_t index,
                         Figures figures) {
  std::u16string name = CleanName(typed);
  // Tested after the cleaning, so a typed name that CleanName reduces to nothing gets a number
  // too. `index` has to be the place among all the offers, not only those with results: index 2 is
  // always number 3.
  if (name.empty()) {
    name = u"پیشنهاد " +
           FigureText(static_cast<std::int64_t>(index) + 1, figures);
  }
  return name;
}

std::u16string OfferPartName(std::u16string_view caption,
                             std::u16string_view name) {
  return std::u16string(caption) + u"، " + std::u16string(name);
}

std::u16string OfferTitle(std::u16string_view name, bool cheapest) {
  std::u16string title(name);
  if (cheapest) title += u" (ارزان‌ترین)";
  return title;
}

std::u16string HeldBackText(OfferField field) {
  return u"کامل نیست: " + std::u16string(FieldRow(field).caption);
}

OfferVerdict JudgeOffers(std::span<const SheetOffer> offers,
                         Figures figures) {
  OfferVerdict verdict;
  // A single offer has nothing to be judged against, so even one that is held back yields no text.
  if (offers.size() < 2) return verdict;
  // The offers with figures: where each stands, its name and its result.
  std::vector<std::size_t> numbers;
  std::vector<std::u16string> names;
  std::vector<OfferResult> results;
  std::vector<std::u16string> heldBack;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const std::u16string name = OfferName(offers[i].name, i, figures);
    if (offers[i].worked != nullptr) {
      // The three lists grow together and leave out the offers held back, so their indices differ
      // from those of `offers`. With offers 0 and 2 worked out and 1 held back, `numbers` is {0,
      // 2}.
      numbers.push_back(i);
      names.push_back(name);
      results.push_back(offers[i].worked->result);
    } else {
      heldBack.push_back(name + u" " + HeldBackText(offers[i].heldBackBy));
    }
  }
  std::vector<std::u16string> lines;
  // With fewer than two results there is no comparison, and the verdict consists only of the lines
  // for offers held back.
  if (results.size() >= 2) {
    const OfferComparison comparison = CompareOffers(results);
    // Ranking and AddCostLines both take the front of `cheapest`, so an empty list must be dealt
    // with before they are called.
    if (comparison.cheapest.empty()) {
      lines.push_back(u"هیچ‌یک از پیشنهادها نرخ مؤثری برای مقایسه ندارد");
    } else {
      // CompareOffers counts within `results`, while the caller needs places in `offers`. With
      // `numbers` {0, 2}, a cheapest index of 1 is handed out as 2.
      for (const std::size_t i : comparison.cheapest) {
        verdict.cheapest.push_back(numbers[i]);
      }
      lines.push_back(Ranking(comparison.cheapest, results, names, figures));
      AddCostLines(comparison, results, names, figures, lines);
    }
  }
  lines.insert(lines.end(), heldBack.begin(), heldBack.end());
  verdict.text = Joined(lines, u"\n");
  return verdict;
}

std::vector<TermText> OfferTermTexts(const OfferTerms& terms,
                                     Figures figures) {
  const auto whole = [figures](std::int64_t value) {
    return FigureText(value, figures);
  };
  const auto percent = [figures](std::int64_t e4) {
    return PercentText(e4, figures) + std::u16string(PercentSign(figures));
  };
  // get_if gives null for the kind of price the terms do not hold. That price still gets an entry
  // below, with an empty text, so the list has the same length and captions whichever price was
  // given.
  const auto* rate = std::get_if<YearlyRate>(&terms.price);
  const auto* quoted = std::get_if<QuotedInstalment>(&terms.price);
  std::vector<TermText> texts;
  for (const OfferFieldRow& row : kOfferFields) {
    std::u16string text;
    switch (row.field) {
      case OfferField::Amount:
        text = whole(terms.amount);
        break;
      case OfferField::Count:
        text = whole(terms.count);
        break;
      case OfferField::Rate:
        text = rate != nullptr ? percent(rate->e4) : std::u16string();
        break;
      case OfferField::QuotedInstalment:
        text = quoted != nullptr ? whole(quoted->amount) : std::u16string();
        break;
      case OfferField::FeePercent:
        text = percent(terms.feePercentE4);
        break;
      case OfferField::FeeAmount:
        text = whole(terms.feeAmount);
        break;
      case OfferField::Grace:
        text = whole(terms.graceMonths);
        break;
      case OfferField::Deposit:
        text = whole(terms.deposit);
        break;
      case OfferField::DepositRate:
        text = percent(terms.depositRateE4);
        break;
    }
    texts.push_back(TermText{row.caption, std::move(text)});
    // The method and the way of the grace interest are choices, not rows of kOfferFields, so they
    // are slipped in after the row they belong to.
    if (row.field == OfferField::Count) {
      texts.push_back(TermText{kMethodCaption,
                               std::u16string(RowOf(terms.method).name)});
    } else if (row.field == OfferField::Grace) {
      texts.push_back(
          TermText{kGraceInterestCaption,
                   std::u16string(GraceInterestName(terms.graceInterest))});
    }
  }
  return texts;
}

TableHead FlowsHead(const SheetOffer& offer, std::size_t index) {
  TableHead head{{OfferName(offer.name, index, Figures::Plain)}};
  for (TermText& term : OfferTermTexts(offer.worked->terms, Figures::Plain)) {
    // A single offer needs no placeholder to line up with others, so the price that was not given
    // is left out.
    if (!term.text.empty()) {
      head.push_back({std::u16string(term.caption), std::move(term.text)});
    }
  }
  head.emplace_back();
  return head;
}

std::u16string FlowsFileName(const SheetOffer& offer, std::size_t index,
                             std::u16string_view suffix) {
  // Short enough that the name in bytes stays far under the 255 that file
  // systems allow, a Persian letter taking two and some marks three.
  constexpr std::size_t kLongest = 40;
  std::u16string name = OfferName(offer.name, index, Figures::Plain);
  if (name.size() > kLongest) {
    // Not between the two halves of a letter beyond the 16-bit range.
    const bool split = name[kLongest - 1] >= 0xD800 && name[kLongest - 1] < 0xDC00;
    // A letter whose first half sits at index 39 is dropped whole and leaves 39 units; otherwise
    // 40 remain.
    name.resize(split ? kLongest - 1 : kLongest);
  }
  // What Windows or Linux takes for a folder, a pattern or nothing, and the
  // spaces, which a file name is easier to use without.
  constexpr std::u16string_view kRefused = u" /\\:*?\"<>|";
  for (char16_t& c : name) {
    // Control characters are replaced as well. Each unit is swapped for one other, so the length
    // settled above holds: "Bank A/B" becomes "Bank-A-B".
    if (c < 0x20 || kRefused.find(c) != std::u16string_view::npos) c = u'-';
  }
  // The fixed beginning and the suffix come on top of the 40 units. The beginning also keeps a
  // name such as CON, which Windows reserves, from standing alone.
  return u"جریان-پول-" + name + u'.' + std::u16string(suffix);
}

std::u16string ComparisonTabText(std::span<const SheetOffer> offers) {
  std::vector<std::u16string> heading{u"مبالغ به ریال"};
  // A line per term, then per figure: the same captions in every column.
  std::vector<std::u16string_view> captions;
  std::vector<std::vector<std::u16string>> columns;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    if (const WorkedOffer* worked = offers[i].worked) {
      heading.push_back(OfferName(offers[i].name, i, Figures::Plain));
      // Each offer with figures fills the captions anew, so one set is left at the end instead of
      // one per offer. This works because the captions do not depend on the offer.
      captions.clear();
      // The reference holds only until `columns` grows again, which does not happen before the
      // next offer.
      std::vector<std::u16string>& column = columns.emplace_back();
      for (TermText& term : OfferTermTexts(worked->terms, Figures::Plain)) {
        captions.push_back(term.caption);
        column.push_back(std::move(term.text));
      }
      captions.insert(captions.end(), OfferFigureCaptions().begin(),
                      OfferFigureCaptions().end());
      for (std::u16string& figure :
           OfferFigureTexts(worked->result, Figures::Plain)) {
        column.push_back(std::move(figure));
      }
    }
  }
  std::u16string text;
  AddTabLine(text, heading);
  // Every column is as long as `captions`, which makes column[at] valid. When no offer has
  // figures, `captions` is empty and only the heading stands above the verdict.
  for (std::size_t at = 0; at < captions.size(); ++at) {
    std::vector<std::u16string> line{std::u16string(captions[at])};
    bool any = false;
    for (const auto& column : columns) {
      // An empty cell is still added, or the values of later offers would slide under the wrong
      // name. An offer with a rate beside one with a quoted instalment leaves a gap in each of the
      // two price lines.
      line.push_back(column[at]);
      any = any || !column[at].empty();
    }
    // A price no offer gives, or the solved rate when none was quoted, has
    // no line.
    if (any) {
      AddTabLine(text, line);
    }
  }
  // The verdict reads as a sentence, so its figures are grouped.
  const std::u16string verdict = JudgeOffers(offers, Figures::Latin).text;
  if (!verdict.empty()) {
    text += verdict;
    // The verdict has line breaks only between its lines, so the last one is ended here.
    text += u'\n';
  }
  return text;
}

}  // namespace vamcalc
