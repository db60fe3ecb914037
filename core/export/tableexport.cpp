#include "core/export/tableexport.h"

#include "core/division/text.h"
#include "core/division/translate.h"
#include "core/engine/explain.h"
#include "core/export/exporthtml.h"
#include "core/table/shownrows.h"

std::vector<std::vector<std::string>> ExportRows(const Division& div, const TableExport& e) {
    return ShownTableRows(div, e.Table, e.ShortTab, e.ShowPoss, nullptr, false);
}

std::string ExportCsv(const Division& div, const TableExport& e) {
    const TextLanguage english("en");
    return ExportText(div, ExportRows(div, e), e.What, e.Range, CountedAdjustments(div, e.Table));
}

std::vector<std::string> TieNotes(const Division& div, const TableExport& e) {
    return ::TieNotes(div, e.Table, e.Reasons);
}

std::string ExportPage(const Division& div, const TableExport& e, const Settings& colours,
                       double madeOn) {
    HtmlExport page;
    page.What = e.What;
    page.Range = e.Range;
    page.GridRows = ShownTableRows(div, e.Table, e.ShortTab, e.ShowPoss);
    page.Table = e.Table;
    page.Predicted = e.Content == ContentPlayedPredicted;
    page.TieNotes = TieNotes(div, e);
    page.Colours = colours;
    page.MadeOn = madeOn;
    return ExportHtml(div, page);
}
