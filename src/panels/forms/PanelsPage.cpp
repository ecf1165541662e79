// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TKestroForm.h"

void TKestroForm::AircraftBtn4Click()
{
}

void TKestroForm::Button1Click()
{
}

