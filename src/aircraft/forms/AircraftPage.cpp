// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TKestroForm.h"

void TKestroForm::LoadAircraftLists()
{
}

void TKestroForm::AircraftBtn1Click()
{
}

void TKestroForm::AircraftBtn2Click()
{
}

void TKestroForm::AircraftBtn3Click()
{
}

void TKestroForm::Button2Click()
{
}

void TKestroForm::FreeAircraftEntries()
{
}

