#pragma once
// The outcome of a page's Set, told the operator without waiting: the success text (432) or the
// failure text (155) posted as a text message, which the main window shows in its message box.

// True when the text was posted; a refused post logs "failure" and answers false, whatever the outcome.
bool PageOutcome_Post(bool succeeded);
