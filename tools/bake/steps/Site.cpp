/*
 * Plans the web site: framed pages, solution pages in three languages, plain copies and the font.
 * Pages go through `writePage`, which fills a body and other blanks into one shared frame, so the
 * frame is an input of each page job. If the content has no site folder, nothing is planned here.
 */
#include "bake/Steps.h"
#include "bake/art/SystemFonts.h"
#include "bake/site/Packages.h"
#include "bake/site/SolutionsPage.h"

namespace bake {
namespace {

const Path SITE = "site";

/// `name` counts from the site's folder.
void writePage(Output& output, const Path& frameFile, const Path& name, const std::string& body, Blanks blanks) {
    std::string& root = blanks["root"];
    for (Path folder = name.parent_path(); !folder.empty(); folder = folder.parent_path())
        root += "../";
    blanks["body"] = body;
    output.write(SITE / name, fillIn(readFile(frameFile), blanks));
}

/// The game opens these at one address whatever its language, so each holds all three.
void planPages(Plan& plan, const Path& frame) {
    const Path pages = plan.content() / SITE / "pages";
    for (const Path& file : filesBelow(pages)) {
        const Path name = file.lexically_relative(pages);
        if (file.extension() != ".html") {
            plan.addCopy(file, SITE / name);
            continue;
        }
        plan.add({file, Fingerprint().addFile(file).addFile(frame), [=](Output& output) {
                      writePage(
                          output, frame, name, readFile(file),
                          {{"language", "en"}, {"link_en", "#en"}, {"link_ch", "#zh-Hans"}, {"link_ct", "#zh-Hant"}});
                  }});
    }
}

void planSolutions(Plan& plan, const Path& frame) {
    const Path content = plan.content();
    // The paths count as well as the contents, so a renamed file also runs the job again. One job
    // makes the pages of all languages.
    Fingerprint inputs = Fingerprint().addFile(frame);
    for (const char* folder : {"site/solutions", "texts/langs", "levels"})
        for (const Path& file : filesBelow(content / folder))
            inputs.add(file.string()).addFile(file);

    plan.add(
        {content / "site/solutions/page.html", inputs, [=](Output& output) {
             const Blanks links{{"link_en", "index.html"}, {"link_ch", "index_ch.html"}, {"link_ct", "index_ct.html"}};
             // The code picks the texts and also the link, whose target is the page's file name:
             // "ch" writes index_ch.html.
             for (const std::string code : {"en", "ch", "ct"}) {
                 const SolutionsPage page(content, code);
                 Blanks blanks = links;
                 blanks["language"] = page.words().at("language");
                 writePage(output, frame, links.at("link_" + code), page.body(), blanks);
             }
         }});
}

} // namespace

void planSite(Plan& plan) {
    if (!exists(plan.content() / SITE))
        return;
    const Path frame = plan.content() / SITE / "frame.html";
    planLevelServer(plan);
    planPages(plan, frame);
    planSolutions(plan, frame);
    plan.addCopy(locate(vq::fileOf(vq::LATIN_FACE)), SITE / "play.ttf");
}

} // namespace bake
