#pragma once

class Gallery;

/// Prints every yearly, half-yearly, quarterly and general report of the working firm.
void Print_Periodic_Reports(const Gallery& gallery);
