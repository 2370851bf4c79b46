// Boost's integers of any size, for the exact arithmetic of the loan
// methods, included without the set-up of the standard streams.
#pragma once

// cpp_int.hpp includes <iostream>, and with GCC 12's library every file
// that includes it sets up the eight standard streams when the program
// starts, which costs time and memory at every start of the window, for
// streams the arithmetic never writes to. The stream operators it declares
// need only <istream> and <ostream>, which set up nothing; the guard is
// taken back at once, so a later <iostream> is the whole header.
#include <istream>
#include <ostream>
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#define VAMCALC_IOSTREAM_HELD_BACK
#endif
#include <boost/multiprecision/cpp_int.hpp>
#ifdef VAMCALC_IOSTREAM_HELD_BACK
#undef _GLIBCXX_IOSTREAM
#undef VAMCALC_IOSTREAM_HELD_BACK
#endif
