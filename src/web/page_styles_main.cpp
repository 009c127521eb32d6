// Prints the page's styles from the windows' layout (see page_styles.h), for make_page.mjs.
#include <cstdio>

#include "web/page_styles.h"

int main() {
  std::fputs(web::layout_css().c_str(), stdout);
  return 0;
}
