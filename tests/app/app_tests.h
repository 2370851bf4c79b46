#pragma once

// Each runs one group of window tests and returns its number of failures.
int RunLayoutTests(int argc, char** argv);
int RunLiveSpellTests(int argc, char** argv);
int RunCalculateTests(int argc, char** argv);
int RunKeysTests(int argc, char** argv);
int RunReportsTests(int argc, char** argv);
int RunHostileInputTests(int argc, char** argv);
int RunWordsFitTests(int argc, char** argv);
int RunWordsCopyTests(int argc, char** argv);
int RunWordsAloudTests(int argc, char** argv);
int RunPastedDigitsTests(int argc, char** argv);
