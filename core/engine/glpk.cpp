#include "core/engine/glpk.h"

#include <dlfcn.h>

#include <optional>

#include "core/division/translate.h"

namespace {

struct Loaded {
    std::string Library = GlpkLibrary;
    bool Tried = false;
    void* Handle = nullptr;
    std::optional<GlpkApi> Api;
    std::string Error;
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

template <typename F>
bool Symbol(void* handle, const char* name, F& fn, std::string& error) {
    fn = reinterpret_cast<F>(dlsym(handle, name));
    if (!fn && error.empty()) error = name;
    return fn != nullptr;
}

void Load(Loaded& s) {
    s.Tried = true;
    // RTLD_LOCAL: GLPK's names stay out of the program's namespace.
    s.Handle = dlopen(s.Library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!s.Handle) {
        const char* why = dlerror();
        s.Error =
            Texts::Fill(Texts::translate("DecidedPlaces",
                                         "The decided places cannot be worked out: %1 could "
                                         "not be loaded (%2)"),
                        {s.Library, why ? std::string(why)
                                        : Texts::translate("DecidedPlaces", "unknown error")});
        return;
    }
    GlpkApi api{};
    std::string missing;
    bool ok = Symbol(s.Handle, "glp_create_prob", api.CreateProb, missing);
    ok = Symbol(s.Handle, "glp_delete_prob", api.DeleteProb, missing) && ok;
    ok = Symbol(s.Handle, "glp_set_obj_dir", api.SetObjDir, missing) && ok;
    ok = Symbol(s.Handle, "glp_add_rows", api.AddRows, missing) && ok;
    ok = Symbol(s.Handle, "glp_add_cols", api.AddCols, missing) && ok;
    ok = Symbol(s.Handle, "glp_set_row_bnds", api.SetRowBnds, missing) && ok;
    ok = Symbol(s.Handle, "glp_set_col_bnds", api.SetColBnds, missing) && ok;
    ok = Symbol(s.Handle, "glp_set_col_kind", api.SetColKind, missing) && ok;
    ok = Symbol(s.Handle, "glp_load_matrix", api.LoadMatrix, missing) && ok;
    ok = Symbol(s.Handle, "glp_init_iocp", api.InitIocp, missing) && ok;
    ok = Symbol(s.Handle, "glp_intopt", api.Intopt, missing) && ok;
    ok = Symbol(s.Handle, "glp_mip_status", api.MipStatus, missing) && ok;
    ok = Symbol(s.Handle, "glp_term_out", api.TermOut, missing) && ok;
    if (!ok) {
        s.Error =
            Texts::Fill(Texts::translate("DecidedPlaces",
                                         "The decided places cannot be worked out: %1 has no %2"),
                        {s.Library, missing});
        dlclose(s.Handle);
        s.Handle = nullptr;
        return;
    }
    api.TermOut(GLP_OFF);
    s.Api = api;
}

}  // namespace

const GlpkApi* Glpk() {
    Loaded& s = State();
    if (!s.Tried) Load(s);
    return s.Api ? &*s.Api : nullptr;
}

const std::string& GlpkError() {
    return State().Error;
}

void ReloadGlpkForTesting(const std::string& library) {
    Loaded& s = State();
    // A loaded library stays mapped: nothing is unloaded under a caller.
    s = Loaded{};
    if (!library.empty()) s.Library = library;
}
