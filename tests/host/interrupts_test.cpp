#include "host_fixture.h"

using Interrupts = HostFixture;

TEST_F(Interrupts, RemoteDriveQueryAnswersForMappedDrives) {
    for (int letter = 1; letter <= 26; letter++) {
        DosRegisters in{}, out{};
        SegmentRegisters segments{};
        in.x.ax = DOS_IOCTL_DRIVE_REMOTE;
        in.h.bl = uint8_t(letter);
        s->intdosx(&in, &out, &segments);
        bool mapped = letter == 3;
        EXPECT_EQ(out.x.cflag == 0, mapped) << char('A' + letter - 1);
        if (mapped) {
            EXPECT_EQ(out.x.dx & 0x1000, 0);  // a local drive
        }
    }
}

TEST_F(Interrupts, DriveParameterBlockCarriesTheDriveNumber) {
    DosRegisters in{}, out{};
    SegmentRegisters segments{};
    in.h.ah = DOS_GET_DPB;
    in.h.dl = 3;  // C:
    s->intdosx(&in, &out, &segments);
    ASSERT_EQ(out.h.al, 0);
    const uint8_t* dpb = static_cast<const uint8_t*>(farAddress(segments.ds, out.x.bx));
    EXPECT_EQ(dpb[0], 2);
    in.h.dl = 4;  // D: is not mapped
    s->intdosx(&in, &out, &segments);
    EXPECT_EQ(out.h.al, 0xFF);
}

TEST_F(Interrupts, TimeAndDateThroughDos) {
    DosRegisters in{}, out{};
    SegmentRegisters segments{};
    in.h.ah = DOS_SET_TIME;
    in.h.ch = 14;
    in.h.cl = 15;
    in.h.dh = 0;
    s->intdosx(&in, &out, &segments);
    EXPECT_EQ(out.h.al, 0);
    in = {};
    in.h.ah = DOS_GET_TIME;
    s->intdosx(&in, &out, &segments);
    EXPECT_EQ(out.h.ch, 14);
    EXPECT_EQ(out.h.cl, 15);
    in = {};
    in.h.ah = DOS_SET_TIME;
    in.h.ch = 24;
    s->intdosx(&in, &out, &segments);
    EXPECT_EQ(out.h.al, 0xFF);
    setenv("TQ_TODAY", "1995-01-03", 1);
    in = {};
    in.h.ah = DOS_GET_DATE;
    s->intdosx(&in, &out, &segments);
    unsetenv("TQ_TODAY");
    EXPECT_EQ(out.x.cx, 1995);
    EXPECT_EQ(out.h.dh, 1);
    EXPECT_EQ(out.h.dl, 3);
    EXPECT_EQ(out.h.al, 2);  // Tuesday
    in = {};
    in.h.ah = 0x99;  // not answered
    s->int86(INT_DOS, &in, &out);
    EXPECT_NE(out.x.cflag, 0);
}

TEST_F(Interrupts, VectorsAndBiosData) {
    EXPECT_EQ(s->getvect(0x1C), nullptr);
    s->setvect(0x1C, reinterpret_cast<InterruptHandler>(&hostIconEntry));
    EXPECT_EQ(s->getvect(0x1C), reinterpret_cast<InterruptHandler>(&hostIconEntry));
    EXPECT_EQ(s->getvect(300), nullptr);
    hb->keyboardFlags = 3;
    EXPECT_EQ(s->bios_data(0x40, 0x17), 3);
    EXPECT_EQ(s->bios_data(0x40, 0x10) & 0xC0, 0x40);  // two diskette places: no phantom drive
    EXPECT_EQ(s->bios_data(0, 0x504), 0);
}
