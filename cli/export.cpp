// export FILE: the comma-delimited export, or a web page, to standard output or a file.

#include <sys/stat.h>

#include <memory>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/divisionfile.h"
#include "cli/output.h"
#include "cli/tableoptions.h"
#include "core/division/dates.h"
#include "core/division/translate.h"
#include "core/engine/matchdates.h"
#include "core/export/exporttext.h"
#include "core/export/tableexport.h"
#include "core/settings/language.h"
#include "core/settings/settings.h"

namespace {

constexpr char SameFileMessage[] = "Will not overwrite the division file with the export";

// True when both paths name one existing file.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The directory part of path, with its trailing '/'; empty for a bare name.
std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

int RunExport(const std::vector<std::string>& arguments) {
    ArgReader args("export", arguments);
    TableOptions o;
    ExportWhat what = ExportWhat::All;
    std::optional<double> from;
    std::optional<double> to;
    std::optional<std::string> output;
    std::optional<std::string> language;
    bool html = false;
    while (args.NextOption()) {
        if (o.Read(args)) continue;
        if (args.Is("--what")) {
            const std::string& text = args.Value();
            if (text == "table")
                what = ExportWhat::Standings;
            else if (text == "results")
                what = ExportWhat::Results;
            else if (text == "fixtures")
                what = ExportWhat::Fixtures;
            else if (text == "all")
                what = ExportWhat::All;
            else if (text == "history")
                what = ExportWhat::History;
            else
                throw UsageError{"--what takes table, results, fixtures, all or history, not '" +
                                 text + "'"};
        } else if (args.Is("--from")) {
            from = args.DateValue();
        } else if (args.Is("--to")) {
            to = args.DateValue();
        } else if (args.Is("--format")) {
            const std::string& text = args.Value();
            if (text != "csv" && text != "html")
                throw UsageError{"--format takes csv or html, not '" + text + "'"};
            html = text == "html";
        } else if (args.Is("--language")) {
            language = LanguageArgument(args.Value());
        } else if (args.Is("--output")) {
            output = args.Value();
            if (output->empty()) throw UsageError{"--output takes a file name, not an empty one"};
        } else {
            args.Unknown();
        }
    }
    o.Finish();
    if (args.Operands.size() != 1) throw UsageError{"export takes exactly one division file"};

    const std::string& path = args.Operands[0];
    auto loaded = std::make_unique<Division>();
    if (!LoadForCommand(path, *loaded)) return ExitFailure;
    const Division& div = *loaded;
    if (!div.UnreadableTail.empty()) Error(path, UnreadableTailNote(div, true));

    ExportRange range = DefaultExportRange(div, BuildDateTable(div, o.Content).MatchDates, Today());
    if (from) range.FromDate = *from;
    if (to) range.ToDate = *to;
    TableExport e;
    e.What = what;
    e.Range = range;
    e.Table = Standings(div, o, &e.Reasons);
    e.Content = o.Content;
    e.ShortTab = o.ShortTab;
    e.ShowPoss = o.ShowPoss;
    std::string text;
    if (html) {
        // The page in the program's language: the one chosen in the twick.ini beside the
        // division, else the desktop's; the messages stay English.
        const Settings settings = ReadSettings(DirectoryOf(path) + SettingsFileName);
        const TextLanguage page(language ? *language : ChosenLanguage(settings.Language));
        text = ExportPage(div, e, settings, Today());
    } else {
        text = ExportCsv(div, e);
    }
    if (output) {
        if (SameFile(*output, path)) {
            Error(*output, SameFileMessage);
            return ExitFailure;
        }
        return WriteFile(*output, text) ? ExitOk : ExitFailure;
    }
    return WriteStdout(text) ? ExitOk : ExitFailure;
}
