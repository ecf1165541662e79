// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TKestroForm.h"

void TKestroForm::LoadSituationLists()
{
}

void TKestroForm::StnBtn1Click()
{
}

void TKestroForm::StnBtn2Click()
{
}

void TKestroForm::StnBtn3Click()
{
}

void TKestroForm::Button3Click()
{
}

void TKestroForm::FreeSituationEntries()
{
}

