#pragma once
// The main window's form: the window at (50, 50), 391 x 232, without a
// title, its units in their places with their captions, texts and pictures,
// and the background music looping from creation. Windows only: the
// pictures and the music are the program's resources.
#include "app/form/form_description.h"

FormDescription MainFormDescription();
