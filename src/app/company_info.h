#pragma once

// Reads the company header of the report screens (gsSaupNo ... gsMail) from TCF03: the last row
// wins, a missing SNAME reads as "해솔섬유", and without a readable row all six stay "".
void sbCompanyInfo_Load();
