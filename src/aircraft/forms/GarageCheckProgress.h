// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The progress of a garage check: a window with the archive in hand, a bar and Cancel,
// shown only once the check has run for half a second (a small garage is done before
// anyone could read it). Cancel ends the check after the archive in hand.

#include "fileops/BatchProgress.h"

class QProgressDialog;
class QWidget;

class GarageCheckProgress final : public fileops::BatchProgress {
public:
    explicit GarageCheckProgress(QWidget* owner);
    ~GarageCheckProgress() override;
    GarageCheckProgress(const GarageCheckProgress&) = delete;
    GarageCheckProgress& operator=(const GarageCheckProgress&) = delete;

    void Begin(std::size_t index, std::size_t count, const std::string& name) override;
    bool Cancelled() override;

private:
    QProgressDialog* window_; // "GarageCheckProgress"
};
