// Installs vamcalc with its installer as a user would, silently, checks that
// the installed program starts and shows its window, then uninstalls it and
// checks that nothing is left behind. Usage: installer_check INSTALLER.exe
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// FindWindowW compares the whole title, so the spaces and the order of the characters here must
// match the program's window.
constexpr wchar_t kTitle[] = L"(Tormesh - Jan 2015)  - محاسبه Velnaro ";
constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vamcalc";
constexpr int kClientWidth = 400;
constexpr int kClientHeight = 349;

// Counts failed expectations; a failure doesn't stop the run, and wmain turns the count into the
// exit code.
int failures = 0;

void Expect(bool ok, const char* what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
  // Flushed at once so that the lines so far are visible even if a later step hangs.
  std::fflush(stdout);
  if (!ok) ++failures;
}

// The shell allocates the path, so it is copied first and then released with CoTaskMemFree, which
// accepts null. A failed lookup gives an empty path.
fs::path KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  SHGetKnownFolderPath(id, 0, nullptr, &path);
  fs::path result(path ? path : L"");
  CoTaskMemFree(path);
  return result;
}

// Starts a command line and waits for it to end; its exit code, or -1.
DWORD Run(std::wstring commandLine, DWORD waitMs = 120000) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into its command line, hence the by-value string and its mutable
  // data().
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process)) {
    return DWORD(-1);
  }
  // Stays -1 when the wait times out, so a hung process can't be taken for exit code 0.
  DWORD code = DWORD(-1);
  if (WaitForSingleObject(process.hProcess, waitMs) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &code);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

bool UninstallKeyExists() {
  HKEY key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kUninstallKey, 0, KEY_READ, &key) !=
      ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  return true;
}

// Polls ten times a second and returns as soon as the condition holds: 60 seconds means up to 600
// tries, then one last look after the final sleep. The condition runs repeatedly and may store
// what it found.
template <typename Condition>
bool WaitFor(Condition condition, int seconds) {
  for (int tenths = 0; tenths < seconds * 10; ++tenths) {
    if (condition()) return true;
    Sleep(100);
  }
  return condition();
}

// Starts the installed program, finds its window by its title, measures its
// client area and closes it as the close box would.
void CheckProgramStarts(const fs::path& program) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // Quoted because the user's profile path may contain spaces.
  std::wstring commandLine = L"\"" + program.wstring() + L"\"";
  const bool started =
      CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                     nullptr, nullptr, &startup, &process);
  Expect(started, "the installed vamcalc.exe starts");
  if (!started) return;

  HWND window = nullptr;
  // The window appears some time after CreateProcessW returns, so the lookup is repeated, and the
  // lambda keeps the handle it finds.
  WaitFor([&] { return (window = FindWindowW(nullptr, kTitle)) != nullptr; }, 60);
  Expect(window != nullptr, "it shows the window with its title");
  if (window) {
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    RECT client{};
    GetClientRect(window, &client);
    std::printf("client area: %ld x %ld\n", client.right, client.bottom);
    Expect(client.right == kClientWidth && client.bottom == kClientHeight,
           "the window's client area is 400 x 349");
    // Posting returns without waiting for the program to handle the message; the wait on the
    // process below sees the result.
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  const bool ended = WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0;
  Expect(ended, "closing the window ends the program");
  // A running executable can't be deleted, so a program left open would make the uninstall checks
  // fail as well.
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Exit code 2 marks wrong usage, apart from 1 for failed checks.
  if (argc != 2) {
    std::fprintf(stderr, "usage: installer_check INSTALLER.exe\n");
    return 2;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const fs::path folder = KnownFolder(FOLDERID_LocalAppData) / L"Programs" / L"vamcalc";
  const fs::path program = folder / L"vamcalc.exe";
  const fs::path shortcut = KnownFolder(FOLDERID_Programs) / L"محاسبه وام.lnk";

  // Run waits for the installer to end, so the checks that follow see its finished work.
  Expect(Run(L"\"" + fs::path(argv[1]).wstring() + L"\" /S") == 0,
         "the silent install succeeds without an administrator");
  Expect(fs::exists(program), "vamcalc.exe is in the user's programs folder");
  Expect(fs::exists(shortcut), "the Start menu has the entry \"محاسبه وام\"");
  Expect(UninstallKeyExists(), "the user's list of programs names vamcalc");

  // Skipped when the program is missing, as that failure is already counted; the uninstall steps
  // run either way.
  if (fs::exists(program)) CheckProgramStarts(program);

  // The uninstaller copies itself away and returns at once; what it removes
  // is awaited.
  Run(L"\"" + (folder / L"uninstall.exe").wstring() + L"\" /S");
  const bool removed = WaitFor([&] { return !fs::exists(folder); }, 60);
  Expect(removed, "the uninstaller removes the program's folder");
  // The shortcut and the registry key are looked at once, without polling, so these checks rely on
  // both being gone by the time the folder is.
  Expect(!fs::exists(shortcut), "the uninstaller removes the Start menu entry");
  Expect(!UninstallKeyExists(), "the uninstaller removes the program's entry");

  std::printf("%s\n", failures == 0 ? "installer check passed" : "installer check FAILED");
  return failures == 0 ? 0 : 1;
}
