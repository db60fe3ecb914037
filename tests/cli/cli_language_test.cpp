// tablewick-cli's web page in the program's language: --language, else the Language of the
// twick.ini beside the division, else the desktop's; its messages and CSV stay English.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/division/division.h"
#include "tests/cli/clirun.h"
#include "tests/support/builders.h"

namespace {

using clitest::Cli;

class CliLanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        auto div = testutil::MakeDivision({.Names = {"Avon", "Brent", "Cam", "Dee"}});
        testutil::SetResult(*div, 1, 2, 2, 1, testutil::Day(2003, 8, 2));
        ASSERT_TRUE(SaveDivision(file_, *div));
    }
    std::string Path(const std::string& name) const {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }
    // The page's lang attribute, or what went wrong.
    std::string PageLanguage(const std::vector<std::string>& options,
                             const std::vector<std::string>& env) const {
        std::vector<std::string> args{"export", file_, "--format", "html"};
        args.insert(args.end(), options.begin(), options.end());
        const clitest::CliRun run = Cli(args, env);
        if (run.Status != 0) return "status " + std::to_string(run.Status) + ": " + run.Err;
        const size_t at = run.Out.find("<html lang=\"");
        if (at == std::string::npos) return "no lang attribute";
        return run.Out.substr(at + 12, run.Out.find('"', at + 12) - at - 12);
    }

    QTemporaryDir dir_;
    std::string file_ = Path("league.div");
};

TEST_F(CliLanguageTest, TheOptionThenTheSettingsBesideTheFileThenTheDesktop) {
    struct Case {
        const char* Name;
        const char* Ini;  // the twick.ini beside the file; none when null
        std::vector<std::string> Options;
        std::vector<std::string> Env;
        const char* Language;
    };
    const Case cases[] = {
        {"nothing chosen, a C desktop", nullptr, {}, {"LC_ALL=C"}, "en"},
        {"the desktop's LANG", nullptr, {}, {"LANG=fr_FR.UTF-8"}, "fr"},
        {"the desktop's LANGUAGE list", nullptr, {}, {"LANG=en_GB.UTF-8", "LANGUAGE=pt:de"}, "de"},
        {"the settings win over the desktop",
         "[Options]\nLanguage=it\n",
         {},
         {"LANG=de_DE.UTF-8"},
         "it"},
        {"the option wins over the settings",
         "[Options]\nLanguage=it\n",
         {"--language", "es"},
         {"LANG=de_DE.UTF-8"},
         "es"},
        {"English chosen in the settings",
         "[Options]\nLanguage=en\n",
         {},
         {"LANG=de_DE.UTF-8"},
         "en"},
        {"a language not spoken in the settings",
         "[Options]\nLanguage=pt\n",
         {},
         {"LANG=fr_FR.UTF-8"},
         "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Ini)
            testutil::WriteString(Path("twick.ini"), c.Ini);
        else
            QFile::remove(QString::fromStdString(Path("twick.ini")));
        EXPECT_EQ(PageLanguage(c.Options, c.Env), c.Language);
    }
}

TEST_F(CliLanguageTest, TheChosenLanguageWritesThePage) {
    const clitest::CliRun run = Cli({"export", file_, "--format", "html", "--language", "de"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("<h2>Ergebnisse</h2>"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("<th>Pl.</th><th>Mannschaft</th><th>Sp</th>"), std::string::npos);
    EXPECT_EQ(run.Out.find("Match Results"), std::string::npos);
}

TEST_F(CliLanguageTest, AnotherCodeIsAUsageError) {
    for (const char* code : {"pt", "DE", "de_DE", ""}) {
        SCOPED_TRACE(code);
        const clitest::CliRun run = Cli({"export", file_, "--format", "html", "--language", code});
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err.rfind("tablewick-cli: --language takes en, de, es, it or fr, not '" +
                                    std::string(code) + "'\n",
                                0),
                  0u)
            << run.Err;
    }
}

TEST_F(CliLanguageTest, MessagesAndTheCommaDelimitedExportStayEnglish) {
    const std::vector<std::string> german{"LANG=de_DE.UTF-8", "LANGUAGE=de"};
    testutil::WriteString(Path("twick.ini"), "[Options]\nLanguage=de\n");
    const clitest::CliRun english = Cli({"export", file_, "--language", "en"}, german);
    const clitest::CliRun csv = Cli({"export", file_, "--language", "de"}, german);
    ASSERT_EQ(csv.Status, 0) << csv.Err;
    EXPECT_EQ(csv.Out, english.Out);
    EXPECT_EQ(csv.Out.find("Pos,Team,P,W,D,L,F,A"), csv.Out.find('\n') + 1) << csv.Out;
    EXPECT_NE(csv.Out.find("Match Results\r\n"), std::string::npos);

    const clitest::CliRun missing =
        Cli({"export", Path("missing.div"), "--format", "html", "--language", "de"}, german);
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("File not found"), std::string::npos) << missing.Err;
}

}  // namespace
