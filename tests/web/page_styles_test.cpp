#include "web/page_styles.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string read(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// the page's document and the scripts that lay it out and name its parts, which the styles must
// fit
const std::string kPage = read(MERENKA_WEB_SOURCES "/page.html");
const std::string kLayoutScript = read(MERENKA_WEB_SOURCES "/page_layout.js");
const std::string kStartScript = read(MERENKA_WEB_SOURCES "/page_start.js");

std::set<std::string> matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.insert((*it)[1]);
  }
  return found;
}

TEST(PageStyles, ColoursAsCss) {
  EXPECT_EQ(web::css_colour(drawing::rgb(239, 239, 239)), "#efefef");
  EXPECT_EQ(web::css_colour(drawing::rgb(128, 0, 0)), "#800000");
  EXPECT_EQ(web::css_colour(drawing::rgb(0, 0, 255)), "#0000ff");
}

// a rule for an element the document no longer has would leave that element where the browser
// puts it
TEST(PageStyles, EveryIdAndClassStyledIsInTheDocument) {
  ASSERT_FALSE(kPage.empty());
  std::string selectors;
  for (const std::string& selector :
       matches(web::layout_css(), std::regex(R"((?:^|\n)([^{\n]*)\{)"))) {
    selectors += selector + '\n';
  }
  for (const std::string& id : matches(selectors, std::regex(R"(#([a-z0-9-]+))"))) {
    EXPECT_NE(kPage.find("id=\"" + id + "\""), std::string::npos) << "#" << id;
  }
  // the Description's marked words get their classes from the script
  for (const std::string& name : matches(selectors, std::regex(R"(\.([a-z0-9-]+))"))) {
    EXPECT_TRUE(std::regex_search(kPage, std::regex("class=\"([^\"]* )?" + name + "[ \"]")) ||
                kStartScript.find('\'' + name + '\'') != std::string::npos)
        << "." << name;
  }
}

// the page's own styles and its fitting measure by these, and the made styles take the faces
// that stand in for the windows' fonts from the page's: each must be defined
TEST(PageStyles, EveryPropertyThePageUsesIsDefined) {
  const std::string defined = web::layout_css() + kPage;
  // a property with a fallback, var(--x, 1), is set by the script when it is set at all
  std::set<std::string> used =
      matches(kPage + web::layout_css(), std::regex(R"(var\((--[a-z-]+)\))"));
  used.merge(matches(kLayoutScript, std::regex(R"(pixels\('(--[a-z-]+)'\))")));
  ASSERT_FALSE(used.empty());
  for (const std::string& property : used) {
    EXPECT_TRUE(std::regex_search(defined, std::regex(property + R"(\s*:)"))) << property;
  }
}

}  // namespace
