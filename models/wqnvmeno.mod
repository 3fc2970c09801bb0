Tracova_MODEL_V 1.3

modelname : WQN_VME
modelflag : 80
seqevents : 4
samplingfrequences : (1) 200000000

setupindex (17) : 240 253 254 241 242 0 5 6 7 8 9 11 13 12 14 253 255
statelistindex (20) : 240 253 254 241 0 242 5 6 7 8 9 11 13 12 14 2 3 1 253 255
timinglistindex (20) : 240 253 254 241 0 242 5 6 7 8 9 11 13 12 14 2 3 1 253 255
waveindex (18) : 254 241 41 242 24 26 25 27 28 6 39 7 30 43 44 42 253 255

maxwaveindex : 44
samplewidth : 13
qtybyte : 13

address bytes (4) : 3 2 1 0 Address Bits:|A31..A00
data bytes (4) : 7 6 5 4 Data Bits:|D31..D00
adda bytes (8) : 3 2 1 0 7 6 5 4 Address|||Data Bits:|A31..A00,|D31..D00
reltime bytes (0) :
abstime bytes (0) :

wave bytes (6) : 8 9 10 11 12 0
    AM0       AM1       AM2       AM3       AM4       AM5       WRITE*    IACK*     00
    IRQ1*     IRQ2*     IRQ3*     IRQ4*     IRQ5*     IRQ6*     IRQ7*     SYSFAIL*  00
    BR0*      BR1*      BR2*      BR3*      BG0*      BG1*      BG2*      BG3*      00
    AS*       DS0*      DS1*      DTACK*    BERR*     RETRY*    BBSY*     BCLR*     00
    IACKIN*   IACKOUT*  ACFAIL*   SYSRES*   SYSCLK    ExtIn0    ExtIn1    null      00
    LWORD*    A01       null      null      null      null      null      null      00

fielddefinitions (24) :
AM          Bits:|AM5..AM0     1 0711a (6) 64 65 66 67 68 69  1 (32)
    A16usr   29 3f
    A16lock  2c 3f
    A16sup   2d 3f
    A24mblt  38 3f
    A24data  39 3f
    A24prog  3a 3f
    A24blt   3b 3f
    A24Smblt 3c 3f
    A24Sdata 3d 3f
    A24Sprog 3e 3f
    A24Sblt  3f 3f
    A24lock  32 3f
    A32mblt  08 3f
    A32data  09 3f
    A32prog  0a 3f
    A32blt   0b 3f
    A32Smblt 0c 3f
    A32Sdata 0d 3f
    A32Sprog 0e 3f
    A32Sblt  0f 3f
    A32lock  05 3f
    A40      34 3f
    A40lock  35 3f
    A40blt   37 3f
    A64mblt  00 3f
    A64      01 3f
    A64blt   03 3f
    A64lock  04 3f
    CR/CSR   2f 3f
    2eVME6U  20 3f
    2eVME3U  21 3f
    User     10 30
IRQ7:1*     Bits:|IRQ7*..IRQ1* 1 0301c (7) 72 73 74 75 76 77 78  0
BR3:0*      Bits:|BR3*..BR0*   1 0301c (4) 80 81 82 83  0
BG3:0*      Bits:|BG3*..BG0*   1 0301c (4) 84 85 86 87  0
search      null               0 00004 (1) 103  0
AS*         Bits:|AS*          0 03004 (1) 88  0
DS1*        Bits:|DS1*         0 03004 (1) 90  0
DS0*        Bits:|DS0*         0 03004 (1) 89  0
DTACK*      Bits:|DTACK*       0 03004 (1) 91  0
BERR*       Bits:|BERR*        0 03004 (1) 92  0
RETRY*      Bits:|RETRY*       0 03004 (1) 93  0
WRITE*      Bits:|WRITE*       0 03004 (1) 70  0
IACK*       Bits:|IACK*        0 03004 (1) 71  0
LWORD*      Bits:|LWORD*       0 03004 (1) 0  0
BBSY*       Bits:|BBSY*        0 03004 (1) 94  0
BCLR*       Bits:|BCLR*        0 03004 (1) 95  0
IACKIN*     Bits:|IACKIN*      0 03004 (1) 96  0
IACKOUT*    Bits:|IACKOUT*     0 03004 (1) 97  0
SYSFAIL*    Bits:|SYSFAIL*     0 03004 (1) 79  0
ACFAIL*     Bits:|ACFAIL*      0 03004 (1) 98  0
SYSRES*     Bits:|SYSRES*      0 03004 (1) 99  0
SYSCLK      Bits:|SYSCLK       0 03004 (1) 100  0
ExtIn0      Bits:|ExtIn0       0 03004 (1) 101  0
ExtIn1      Bits:|ExtIn1       0 03004 (1) 102  0
