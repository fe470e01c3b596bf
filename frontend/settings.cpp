#include "frontend/settings.h"

#include "frontend/console.h"
#include "frontend/consolesearch.h"
#include "frontend/linereader.h"
#include "frontend/uciinput.h"
#include "frontend/xboard.h"
#include "search/searchparams.h"

void initSettings() {
    setXboardMode(0);
    showProgress = 1;
    initXboard();
    initLineReader();
    initUciInput();
    initSearchParams();
}
