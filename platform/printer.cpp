#include "platform/printer.h"

#include <dlfcn.h>

#include <QCoreApplication>

#include "core/division/appdir.h"
#include "platform/platform.h"

namespace platform {
namespace {

constexpr char ModuleFile[] = "tablewick-print.so";

// Beside the program (the build tree and a portable copy), where an install puts it relative to
// the program, then where the Debian package puts it: fixed places, never a path from input.
std::vector<std::string> ModulePaths() {
    const std::string dir = ProgramDir();
    return {dir + "/" + ModuleFile, dir + "/../" TABLEWICK_LIBDIR "/tablewick/" + ModuleFile,
            std::string("/usr/" TABLEWICK_LIBDIR "/tablewick/") + ModuleFile};
}

struct Module {
    std::vector<std::string> Paths;  // empty: ModulePaths()
    bool Tried = false;
    std::string LoadedFrom;
    std::string Error;
    std::string Reasons;                // why each place failed, for Error and its translation
    PrinterService* Service = nullptr;  // kept to the end, as the module is
};

Module& TheModule() {
    static Module module;
    return module;
}

void Load(Module& m) {
    m.Tried = true;
    std::string reasons;
    for (const std::string& path : m.Paths.empty() ? ModulePaths() : m.Paths) {
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            if (!reasons.empty()) reasons += "; ";
            reasons += why ? why : path;
            continue;
        }
        using Entry = PrinterService* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(handle, "tablewick_print_service"));
        if (!entry) {
            if (!reasons.empty()) reasons += "; ";
            reasons += path + ": not a print module";
            dlclose(handle);
            continue;
        }
        m.Service = entry();
        m.LoadedFrom = path;
        return;
    }
    m.Reasons = reasons;
    m.Error = "Printing is not available: the print module could not be loaded (" + reasons + ")";
}

// The real printer, in the module loaded on the first print; without it, printing says why.
class ModulePrinter final : public PrinterService {
  public:
    bool PrintDialog(QWidget* parent) override {
        if (PrinterService* service = Service()) return service->PrintDialog(parent);
        ShowMessage(
            MsgKind::Error,
            QCoreApplication::translate(
                "Platform", "Printing is not available: the print module could not be loaded (%1)")
                .arg(QString::fromStdString(TheModule().Reasons)));
        return false;
    }
    std::unique_ptr<PrintJob> Begin(const QString& title) override {
        if (PrinterService* service = Service()) return service->Begin(title);
        return nullptr;
    }

  private:
    static PrinterService* Service() {
        Module& m = TheModule();
        if (!m.Tried) Load(m);
        return m.Service;
    }
};

PrinterService& RealPrinter() {
    static ModulePrinter real;
    return real;
}

PrinterService* printer = nullptr;

}  // namespace

void InstallPrinter(PrinterService* service) {
    printer = service;
}
PrinterService& Printer() {
    return printer ? *printer : RealPrinter();
}

std::string LoadPrintModule(std::string* error) {
    Module& m = TheModule();
    if (!m.Tried) Load(m);
    if (error) *error = m.Error;
    return m.LoadedFrom;
}

void SetPrintModulePathsForTesting(std::vector<std::string> paths) {
    // A module loaded before stays mapped, and its service alive (and reachable).
    static auto* kept = new std::vector<PrinterService*>;
    Module& m = TheModule();
    if (m.Service) kept->push_back(m.Service);
    m = Module{};
    m.Paths = std::move(paths);
}

QString PrintFailedText() {
    return QCoreApplication::translate("Platform", PrintFailedMessage);
}

bool PrintDocument(const QString& title, const std::function<void(PrintJob&)>& draw) {
    bool printed = false;
    {
        const BusyCursor busy;
        if (std::unique_ptr<PrintJob> job = Printer().Begin(title)) {
            draw(*job);
            printed = job->End();
        }
    }
    if (!printed) ShowMessage(MsgKind::Error, PrintFailedText());
    return printed;
}

}  // namespace platform
