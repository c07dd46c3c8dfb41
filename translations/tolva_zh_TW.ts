<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AnnotationList</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 頁</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Match System</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>BesidePages</name>
    <message>
        <source>Removed from a bookmark</source>
        <translation>已從書籤中移除</translation>
    </message>
    <message>
        <source>Removed from the bookmark “%1”</source>
        <translation>已從書籤「%1」中移除</translation>
    </message>
    <message>
        <source>Removed an annotation</source>
        <translation>已移除一個註解</translation>
    </message>
    <message>
        <source>Removed from an annotation</source>
        <translation>已從註解中移除</translation>
    </message>
    <message>
        <source>Removed from a form field</source>
        <translation>已從表單欄位中移除</translation>
    </message>
    <message>
        <source>Removed from the document details</source>
        <translation>已從文件資訊中移除</translation>
    </message>
    <message>
        <source>Removed from the XMP metadata</source>
        <translation>已從 XMP 後設資料中移除</translation>
    </message>
    <message>
        <source>Removed from the alternate text of the structure tree</source>
        <translation>已從結構樹的替代文字中移除</translation>
    </message>
    <message>
        <source>Removed from the name of a destination, now “%1”</source>
        <translation>已從目的地名稱中移除，現為「%1」</translation>
    </message>
    <message>
        <source>Removed an attached file</source>
        <translation>已移除一個附加檔案</translation>
    </message>
    <message>
        <source>Removed the attached file “%1”</source>
        <translation>已移除附加檔案「%1」</translation>
    </message>
    <message>
        <source>Removed from the target of a link or action</source>
        <translation>已從連結或動作的目標中移除</translation>
    </message>
    <message>
        <source>Removed the XFA version of the form (its fields stay)</source>
        <translation>已移除表單的 XFA 版本（其表單欄位保留）</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>1 byte</source>
        <translation>1 位元組</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>開啟…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存新檔…</translation>
    </message>
    <message>
        <source>Recognize Text…</source>
        <translation>辨識文字…</translation>
    </message>
    <message>
        <source>Compare With…</source>
        <translation>比較…</translation>
    </message>
    <message>
        <source>Reduce File Size…</source>
        <translation>縮減檔案大小…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>顯示檢閱器</translation>
    </message>
    <message>
        <source>Ask This Document</source>
        <translation>詢問此文件</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>第一頁</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最後一頁</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>尋找下一個</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>尋找上一個</translation>
    </message>
    <message>
        <source>Highlight Selection</source>
        <translation>標示所選內容</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>歡迎使用 Tolva</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Tolva 說明</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>顯示側邊欄</translation>
    </message>
</context>
<context>
    <name>CompareJob</name>
    <message>
        <source>That file couldn’t be opened as a PDF.</source>
        <translation>無法將該檔案當作 PDF 開啟。</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>These documents differ too much to compare word by word.</source>
        <translation>這兩份文件差異太大，無法逐字比較。</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Changed</source>
        <translation>已變更</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已加入</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>已移除</translation>
    </message>
    <message>
        <source>Identical Text</source>
        <translation>文字相同</translation>
    </message>
    <message>
        <source>The words match. Layout or images may still differ.</source>
        <translation>文字一致。版面或影像仍可能不同。</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 頁</translation>
    </message>
    <message>
        <source>Page %1 → %2</source>
        <translation>第 %1 → %2 頁</translation>
    </message>
    <message>
        <source>No differences in the text</source>
        <translation>文字沒有差異</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n 處變更</numerusform>
        </translation>
    </message>
    <message>
        <source>This document</source>
        <translation>此文件</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Comparing with “%1”…</source>
        <translation>正在與「%1」比較…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Choose the PDF to compare with this one.</source>
        <translation>選擇要與此文件比較的 PDF。</translation>
    </message>
</context>
<context>
    <name>CompressPDFIntent</name>
    <message>
        <source>Reduce PDF File Size</source>
        <translation>縮減 PDF 檔案大小</translation>
    </message>
</context>
<context>
    <name>CompressionLevel</name>
    <message>
        <source>High Quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>最小</translation>
    </message>
</context>
<context>
    <name>DefaultZoom</name>
    <message>
        <source>Fit width, up to 125%</source>
        <translation>符合寬度，最多 125%</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>符合寬度</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>整頁</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>實際大小</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Save Changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to “%1”?</source>
        <translation>要儲存對「%1」所做的變更嗎？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>如果不儲存，你的變更將會遺失。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Don’t Save</source>
        <translation>不要儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>套用塗黑</translation>
    </message>
    <message numerus="yes">
        <source>%n marks aren’t applied yet.</source>
        <translation>
            <numerusform>%n 個標記尚未套用。</numerusform>
        </translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. Closing drops them, and the file keeps everything under them.</source>
        <translation>標記只是在螢幕上遮住其下方的內容。關閉後標記會被捨棄，而檔案仍保留其下方的所有內容。</translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. A file saved without applying them still holds everything under them.</source>
        <translation>標記只是在螢幕上遮住其下方的內容。未套用標記就儲存的檔案仍包含其下方的所有內容。</translation>
    </message>
    <message>
        <source>Save Without Applying</source>
        <translation>儲存但不套用</translation>
    </message>
    <message>
        <source>Close Without Applying</source>
        <translation>關閉但不套用</translation>
    </message>
    <message>
        <source>The file “%1” has been changed by another application.</source>
        <translation>檔案「%1」已被其他應用程式變更。</translation>
    </message>
    <message>
        <source>Saving replaces the other application’s version with yours. Save anyway?</source>
        <translation>儲存會以你的版本取代其他應用程式的版本。仍要儲存嗎？</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>仍要儲存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>DocumentFileError</name>
    <message>
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>無法開啟檔案「%1」，因為該檔案不存在。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because you don’t have permission to view it.</source>
        <translation>無法開啟檔案「%1」，因為你沒有檢視它的權限。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it isn’t in the correct format.</source>
        <translation>無法開啟檔案「%1」，因為它的格式不正確。</translation>
    </message>
    <message>
        <source>The document couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>無法儲存文件，因為它無法寫成 PDF。</translation>
    </message>
    <message>
        <source>The document “%1” couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>無法儲存文件「%1」，因為它無法寫成 PDF。</translation>
    </message>
    <message>
        <source>You don’t have permission to save the file “%1” in the folder “%2”.</source>
        <translation>你沒有將檔案「%1」儲存到檔案夾「%2」的權限。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the volume is read only.</source>
        <translation>無法儲存檔案「%1」，因為該卷宗為唯讀。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because there isn’t enough space.</source>
        <translation>無法儲存檔案「%1」，因為空間不足。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the folder “%2” doesn’t exist.</source>
        <translation>無法儲存檔案「%1」，因為檔案夾「%2」不存在。</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved: it couldn’t be written without earlier versions of what was redacted.</source>
        <translation>文件「%1」未儲存：無法在不包含已塗黑內容舊版本的情況下寫出。</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved because Tolva still found %2.</source>
        <translation>文件「%1」未儲存，因為 Tolva 仍找到%2。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved.</source>
        <translation>無法儲存檔案「%1」。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved (%2).</source>
        <translation>無法儲存檔案「%1」（%2）。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is damaged.</source>
        <translation>無法開啟檔案「%1」，因為它已損毀。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is locked with a password.</source>
        <translation>無法開啟檔案「%1」，因為它受密碼保護。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because reading it takes too long.</source>
        <translation>無法開啟檔案「%1」，因為讀取它耗時過長。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because Tolva couldn’t check it safely.</source>
        <translation>無法開啟檔案「%1」，因為 Tolva 無法安全地檢查它。</translation>
    </message>
</context>
<context>
    <name>ExtractPagesIntent</name>
    <message>
        <source>Extract PDF Pages</source>
        <translation>擷取 PDF 頁面</translation>
    </message>
</context>
<context>
    <name>InkColor</name>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉紅色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>InspectorTab</name>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>提問</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Highlight</source>
        <translation>標示</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>繪圖</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>附註</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>文字框</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>橢圓形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
</context>
<context>
    <name>MergePDFsIntent</name>
    <message>
        <source>Merge PDFs</source>
        <translation>合併 PDF</translation>
    </message>
</context>
<context>
    <name>OCRJob</name>
    <message>
        <source>Text recognition failed on this page.</source>
        <translation>此頁面的文字辨識失敗。</translation>
    </message>
</context>
<context>
    <name>PDFDocument</name>
    <message>
        <source>This PDF is locked with a password.</source>
        <translation>此 PDF 受密碼保護。</translation>
    </message>
    <message>
        <source>The file isn’t a PDF Tolva can read.</source>
        <translation>該檔案不是 Tolva 能讀取的 PDF。</translation>
    </message>
    <message>
        <source>This PDF is damaged and can’t be opened.</source>
        <translation>此 PDF 已損毀，無法開啟。</translation>
    </message>
    <message>
        <source>That password didn’t open the PDF.</source>
        <translation>該密碼無法開啟此 PDF。</translation>
    </message>
    <message>
        <source>This PDF takes too long to read and wasn’t opened.</source>
        <translation>讀取此 PDF 耗時過長，未將其開啟。</translation>
    </message>
    <message>
        <source>This PDF couldn’t be checked safely and wasn’t opened.</source>
        <translation>無法安全地檢查此 PDF，未將其開啟。</translation>
    </message>
</context>
<context>
    <name>PDFOperations</name>
    <message>
        <source>“%1” isn’t a PDF Tolva can read.</source>
        <translation>「%1」不是 Tolva 能讀取的 PDF。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a page range Tolva understands. Try something like 1-3, 5.</source>
        <translation>「%1」不是 Tolva 能理解的頁面範圍。請試試類似 1-3, 5 的寫法。</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 項</numerusform>
        </translation>
    </message>
    <message>
        <source>Redaction couldn&apos;t be verified; text remained: %1</source>
        <translation>無法驗證塗黑；仍有文字殘留：%1</translation>
    </message>
    <message>
        <source>There were no pages to work with.</source>
        <translation>沒有可處理的頁面。</translation>
    </message>
    <message>
        <source>“%1” is locked with a password.</source>
        <translation>「%1」受密碼保護。</translation>
    </message>
    <message>
        <source>a file that couldn&apos;t be written without earlier versions of what was removed</source>
        <translation>一個無法在不包含已移除內容舊版本的情況下寫出的檔案</translation>
    </message>
    <message numerus="yes">
        <source>“%1” goes past the last page: the document has %n pages.</source>
        <translation>
            <numerusform>「%1」超出了最後一頁：這份文件共有 %n 頁。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageCommands</name>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Extract Pages</source>
        <translation>擷取頁面</translation>
    </message>
    <message>
        <source>Extract Page…</source>
        <translation>擷取頁面…</translation>
    </message>
    <message numerus="yes">
        <source>Extract %n Pages…</source>
        <translation>
            <numerusform>擷取 %n 個頁面…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>刪除頁面</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Pages</source>
        <translation>
            <numerusform>刪除 %n 個頁面</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted Pages.pdf</source>
        <translation>擷取的頁面.pdf</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>插入空白頁</translation>
    </message>
    <message>
        <source>Insert from File…</source>
        <translation>從檔案插入…</translation>
    </message>
    <message>
        <source>Choose PDFs to insert after page %1.</source>
        <translation>選擇要插入到第 %1 頁之後的 PDF。</translation>
    </message>
    <message>
        <source>The file couldn’t be saved.</source>
        <translation>無法儲存檔案。</translation>
    </message>
</context>
<context>
    <name>PageEdits</name>
    <message>
        <source>locked with a password</source>
        <translation>受密碼保護</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>已損毀</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>not a PDF</source>
        <translation>不是 PDF</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <translation>「%1」（%2）</translation>
    </message>
    <message>
        <source>Not inserted: %1.</source>
        <translation>未插入：%1。</translation>
    </message>
    <message>
        <source>Compressed: %1 → %2</source>
        <translation>已壓縮：%1 → %2</translation>
    </message>
    <message>
        <source>too slow to read</source>
        <translation>讀取太慢</translation>
    </message>
    <message>
        <source>couldn’t be checked</source>
        <translation>無法檢查</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Continuous scroll</source>
        <translation>連續捲動</translation>
    </message>
    <message>
        <source>Two pages side by side</source>
        <translation>雙頁並排</translation>
    </message>
    <message>
        <source>One page at a time</source>
        <translation>一次一頁</translation>
    </message>
</context>
<context>
    <name>PageThumbnail</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 頁</translation>
    </message>
</context>
<context>
    <name>PersonalDataKind</name>
    <message>
        <source>Email Addresses</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Phone Numbers</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <source>Card Numbers</source>
        <translation>卡號</translation>
    </message>
    <message>
        <source>Social Security Numbers</source>
        <translation>社會安全號碼</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>RecognizeTextIntent</name>
    <message>
        <source>Make PDF Searchable</source>
        <translation>讓 PDF 可搜尋</translation>
    </message>
</context>
<context>
    <name>RedactPDFIntent</name>
    <message>
        <source>Redact PDF</source>
        <translation>塗黑 PDF</translation>
    </message>
</context>
<context>
    <name>RedactedCopy</name>
    <message>
        <source>a copy that couldn’t be read again</source>
        <translation>一份無法重新讀取的拷貝</translation>
    </message>
    <message>
        <source>page %1, which couldn’t be read</source>
        <translation>無法讀取的第 %1 頁</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 項</numerusform>
        </translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved: the document couldn’t be written without earlier versions of its content.</source>
        <translation>未儲存塗黑後的拷貝：無法在不包含其內容舊版本的情況下寫出文件。</translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved because Tolva still found %1.</source>
        <translation>未儲存塗黑後的拷貝，因為 Tolva 仍找到%1。</translation>
    </message>
</context>
<context>
    <name>RedactionModel</name>
    <message>
        <source>Mark Area</source>
        <translation>標記區域</translation>
    </message>
    <message>
        <source>Mark Text</source>
        <translation>標記文字</translation>
    </message>
    <message>
        <source>A marked page is no longer in the document.</source>
        <translation>一個已標記的頁面已不在文件中。</translation>
    </message>
    <message>
        <source>A redacted page couldn&apos;t be read back.</source>
        <translation>無法重新讀取一個已塗黑的頁面。</translation>
    </message>
    <message>
        <source>The document couldn&apos;t be re-read for verification.</source>
        <translation>無法重新讀取文件以進行驗證。</translation>
    </message>
</context>
<context>
    <name>RedactionPattern</name>
    <message>
        <source>Email addresses</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>卡號</translation>
    </message>
    <message>
        <source>US Social Security numbers</source>
        <translation>美國社會安全號碼</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>RedactionTraces</name>
    <message>
        <source>the bookmark “%1”</source>
        <translation>書籤「%1」</translation>
    </message>
    <message>
        <source>an annotation</source>
        <translation>一個註解</translation>
    </message>
    <message>
        <source>a form field</source>
        <translation>一個表單欄位</translation>
    </message>
    <message>
        <source>the document details</source>
        <translation>文件資訊</translation>
    </message>
    <message>
        <source>the XMP metadata</source>
        <translation>XMP 後設資料</translation>
    </message>
    <message>
        <source>an attached file</source>
        <translation>一個附加檔案</translation>
    </message>
    <message>
        <source>the attached file “%1”</source>
        <translation>附加檔案「%1」</translation>
    </message>
    <message>
        <source>the alternate text of the structure tree</source>
        <translation>結構樹的替代文字</translation>
    </message>
    <message>
        <source>the name of a destination</source>
        <translation>目的地的名稱</translation>
    </message>
    <message>
        <source>the target of a link or action</source>
        <translation>連結或動作的目標</translation>
    </message>
    <message>
        <source>“%1” in %2</source>
        <translation>%2中的「%1」</translation>
    </message>
    <message>
        <source>“%1” on page %2</source>
        <translation>第 %2 頁上的「%1」</translation>
    </message>
    <message>
        <source>the name of a form field</source>
        <translation>表單欄位的名稱</translation>
    </message>
    <message>
        <source>the XFA form</source>
        <translation>XFA 表單</translation>
    </message>
    <message>
        <source>A group of objects on page %1 draws itself and couldn&apos;t be redacted.</source>
        <translation>第 %1 頁上的一組物件繪製其自身，無法塗黑。</translation>
    </message>
    <message>
        <source>A group of objects on page %1 is nested more than 32 deep and couldn&apos;t be redacted.</source>
        <translation>第 %1 頁上的一組物件巢狀超過 32 層，無法塗黑。</translation>
    </message>
    <message>
        <source>An image under a mark on page %1 couldn&apos;t be cleared.</source>
        <translation>無法清除第 %1 頁上標記下的影像。</translation>
    </message>
</context>
<context>
    <name>SearchResultsList</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 頁</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sidebar</source>
        <translation>側邊欄</translation>
    </message>
</context>
<context>
    <name>SidebarPane</name>
    <message>
        <source>Pages</source>
        <translation>頁面</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>註解</translation>
    </message>
</context>
<context>
    <name>SignatureAnnotation</name>
    <message>
        <source>Signature</source>
        <translation>簽名</translation>
    </message>
</context>
<context>
    <name>SignatureStore</name>
    <message>
        <source>The signature folder could not be created: %1</source>
        <translation>無法建立簽名檔案夾：%1</translation>
    </message>
    <message>
        <source>The signature could not be saved: %1</source>
        <translation>無法儲存簽名：%1</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>無法儲存簽名。</translation>
    </message>
</context>
<context>
    <name>UndoAction</name>
    <message>
        <source>Edit Text</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation>刪除段落</translation>
    </message>
    <message>
        <source>Move Paragraph</source>
        <translation>移動段落</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>加入文字</translation>
    </message>
    <message>
        <source>Mark for Redaction</source>
        <translation>標記以塗黑</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>取消標記</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>套用塗黑</translation>
    </message>
    <message>
        <source>Remove Metadata</source>
        <translation>移除後設資料</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>標示</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>更改顏色</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>加入註解</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>刪除註解</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>刪除頁面</translation>
    </message>
    <message>
        <source>Delete Pages</source>
        <translation>刪除頁面</translation>
    </message>
    <message>
        <source>Insert Pages</source>
        <translation>插入頁面</translation>
    </message>
    <message>
        <source>Move Pages</source>
        <translation>移動頁面</translation>
    </message>
    <message>
        <source>Insert Page</source>
        <translation>插入頁面</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>壓縮</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>辨識文字</translation>
    </message>
</context>
<context>
    <name>WorkMode</name>
    <message>
        <source>Read</source>
        <translation>閱讀</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>標註</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>填寫與簽名</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>頁面</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>塗黑</translation>
    </message>
</context>
<context>
    <name>tolva-cli</name>
    <message>
        <source>“%1” couldn&apos;t be read: %2</source>
        <translation>無法讀取「%1」：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一個檔案夾</translation>
    </message>
    <message>
        <source>Try “tolva-cli %1 --help”.</source>
        <translation>請試試「tolva-cli %1 --help」。</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>已儲存為「%1」。</translation>
    </message>
    <message>
        <source>Name a PDF file.</source>
        <translation>請指定一個 PDF 檔案。</translation>
    </message>
    <message>
        <source>Name the PDF files.</source>
        <translation>請指定 PDF 檔案。</translation>
    </message>
    <message>
        <source>Name one PDF file only (given: %1).</source>
        <translation>只能指定一個 PDF 檔案（已指定：%1）。</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory for this file.</source>
        <translation>記憶體不足，無法處理此檔案。</translation>
    </message>
    <message>
        <source>“%1” is no quality; use high, balanced or smallest.</source>
        <translation>「%1」不是有效的品質；請使用 high、balanced 或 smallest。</translation>
    </message>
    <message>
        <source>It couldn&apos;t be made smaller; the copy is the same as the file.</source>
        <translation>無法再縮小；拷貝與原檔案相同。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pages</source>
        <translation>
            <numerusform>%1：第 %2 頁，共 %n 頁</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no kind of personal data; use email, phone, card, ssn or date.</source>
        <translation>「%1」不是個人資料的類型；請使用 email、phone、card、ssn 或 date。</translation>
    </message>
    <message>
        <source>--keep-metadata and --metadata-only exclude each other.</source>
        <translation>--keep-metadata 和 --metadata-only 不能同時使用。</translation>
    </message>
    <message>
        <source>--metadata-only takes no phrase and no personal data.</source>
        <translation>--metadata-only 不接受詞句或個人資料。</translation>
    </message>
    <message>
        <source>Name a phrase (--phrase) or personal data (--personal-data), or give --metadata-only.</source>
        <translation>請指定詞句（--phrase）或個人資料（--personal-data），或使用 --metadata-only。</translation>
    </message>
    <message>
        <source>Nothing matched; no text was removed.</source>
        <translation>沒有相符項目；未移除任何文字。</translation>
    </message>
    <message>
        <source>Matches removed: %1.</source>
        <translation>已移除相符項目：%1。</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>檔案夾 %1 不存在。</translation>
    </message>
    <message>
        <source>The folder of %1 doesn&apos;t exist.</source>
        <translation>%1 所在的檔案夾不存在。</translation>
    </message>
    <message>
        <source>%1 is one of the files to read; Tolva never writes over them.</source>
        <translation>%1 是要讀取的檔案之一；Tolva 絕不會覆寫它們。</translation>
    </message>
    <message>
        <source>%1 exists already; add --force to replace it.</source>
        <translation>%1 已存在；加入 --force 以取代它。</translation>
    </message>
    <message>
        <source>No language data “%1” is installed (installed: %2).</source>
        <translation>未安裝語言資料「%1」（已安裝：%2）。</translation>
    </message>
    <message>
        <source>No page looked scanned; no text was added.</source>
        <translation>沒有看起來像掃描的頁面；未加入文字。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是一般檔案</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationInspector</name>
    <message>
        <source>Annotation</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>刪除註解</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>附註</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>頁</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改時間</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationList</name>
    <message>
        <source>Annotation</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>No Annotations</source>
        <translation>沒有註解</translation>
    </message>
    <message>
        <source>Highlights, notes and drawings you add appear here.</source>
        <translation>你加入的螢光標示、附註和繪圖會顯示在這裡。</translation>
    </message>
</context>
<context>
    <name>tolva::ApplyRedactionsSheet</name>
    <message>
        <source>Apply Redactions</source>
        <translation>套用塗黑</translation>
    </message>
    <message>
        <source>Text, image pixels and shapes under the marks are removed from the file, not just covered.</source>
        <translation>標記下方的文字、影像像素和形狀會從檔案中移除，而不只是被遮住。</translation>
    </message>
    <message>
        <source>Also remove document details (title, author, subject, keywords)</source>
        <translation>同時移除文件資訊（標題、作者、主旨、關鍵字）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message numerus="yes">
        <source>Apply %n redactions?</source>
        <extracomment>The number of marks about to be applied.</extracomment>
        <translation>
            <numerusform>要套用 %n 處塗黑嗎？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::AssistantPanel</name>
    <message>
        <source>Open Link</source>
        <translation>開啟連結</translation>
    </message>
    <message>
        <source>Open this address outside Tolva?</source>
        <translation>要在 Tolva 之外開啟此位址嗎？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Key dates, names and amounts</source>
        <translation>重要日期、名稱和金額</translation>
    </message>
    <message>
        <source>Explain the selected text</source>
        <translation>解釋所選文字</translation>
    </message>
    <message>
        <source>Translate the selected text</source>
        <translation>翻譯所選文字</translation>
    </message>
    <message>
        <source>Ask about this document</source>
        <translation>詢問有關此文件的問題</translation>
    </message>
    <message>
        <source>Ask Is Unavailable</source>
        <translation>「提問」無法使用</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>詢問此文件</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and point to the pages they&apos;re based on. Nothing is uploaded.</source>
        <translation>回答來自在此電腦上執行的語言模型，並指向其依據的頁面。不會上傳任何內容。</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>提問</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Clear Conversation</source>
        <translation>清除對話</translation>
    </message>
</context>
<context>
    <name>tolva::CompressSheet</name>
    <message>
        <source>Save as Copy</source>
        <translation>儲存為拷貝</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Reduce File Size</source>
        <translation>縮減檔案大小</translation>
    </message>
    <message>
        <source>Downsamples oversized images. Text, vector art and annotations stay exactly as they are.</source>
        <translation>縮小過大的影像。文字、向量圖形和註解完全保持原樣。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>正在測量…</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之後</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save as Copy…</source>
        <translation>儲存為拷貝…</translation>
    </message>
    <message>
        <source>Compress This Document</source>
        <translation>壓縮此文件</translation>
    </message>
    <message>
        <source>Images up to 220 dpi. Prints well.</source>
        <translation>影像最高 220 dpi。適合列印。</translation>
    </message>
    <message>
        <source>Images up to 150 dpi. Reads well on any screen.</source>
        <translation>影像最高 150 dpi。在任何螢幕上都清楚易讀。</translation>
    </message>
    <message>
        <source>Images up to 96 dpi. For email and uploads.</source>
        <translation>影像最高 96 dpi。適合電子郵件與上傳。</translation>
    </message>
    <message>
        <source>Already compact</source>
        <translation>已經很精簡</translation>
    </message>
    <message>
        <source>%1% smaller</source>
        <extracomment>How much smaller the compressed copy is, in percent.</extracomment>
        <translation>縮小 %1%</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>已壓縮</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentAssistant</name>
    <message>
        <source>Explain: “%1%2”</source>
        <translation>解釋：「%1%2」</translation>
    </message>
    <message>
        <source>Translate to %1: “%2%3”</source>
        <translation>翻譯（%1）：「%2%3」</translation>
    </message>
    <message>
        <source>Summarize this document</source>
        <translation>摘要此文件</translation>
    </message>
    <message>
        <source>This document has no text to read. If it is a scan, use Recognize Text first.</source>
        <translation>此文件沒有可讀取的文字。如果是掃描檔，請先使用「辨識文字」。</translation>
    </message>
    <message>
        <source>That was too much text for the on-device model. Try a narrower question.</source>
        <translation>文字太多，本機模型無法處理。請試試更具體的問題。</translation>
    </message>
    <message>
        <source>The on-device model declined to answer this.</source>
        <translation>本機模型拒絕回答此問題。</translation>
    </message>
    <message>
        <source>The answer was cut off here: it reached the most the model can write at once.</source>
        <translation>回答在此處被截斷：已達到模型一次能寫出的上限。</translation>
    </message>
    <message>
        <source>The model thought about this but wrote no answer. Try again, or ask a narrower question.</source>
        <translation>模型思考了這個問題，但沒有寫出回答。請再試一次，或提出更具體的問題。</translation>
    </message>
    <message>
        <source>Couldn&apos;t get an answer: %1</source>
        <translation>無法取得回答：%1</translation>
    </message>
    <message>
        <source>Reading pages %1–%2 (%3 of %4)…</source>
        <translation>正在讀取第 %1–%2 頁（%3/%4）…</translation>
    </message>
    <message>
        <source>Looking for a language model server on this computer…</source>
        <translation>正在這部電腦上尋找語言模型伺服器…</translation>
    </message>
    <message>
        <source>Ask is turned off. Turn it on in Settings to ask questions about this document.</source>
        <translation>「提問」已關閉。若要就此文件提問，請在設定中開啟它。</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer, so that nothing leaves it. Change the server address in Settings to a local one, such as http://127.0.0.1:11434.</source>
        <translation>「提問」只使用這部電腦上的語言模型伺服器，因此任何內容都不會離開電腦。請在設定中將伺服器位址改為本機位址，例如 http://127.0.0.1:11434。</translation>
    </message>
    <message>
        <source>The language model server address in Settings can&apos;t be read. Enter one such as http://127.0.0.1:11434, or leave it empty to look on the usual ports.</source>
        <translation>無法讀取設定中的語言模型伺服器位址。請輸入類似 http://127.0.0.1:11434 的位址，或留空以在常用連接埠上尋找。</translation>
    </message>
    <message>
        <source>No language model server is running on this computer. Start one, such as Ollama (ollama serve) or llama.cpp&apos;s llama-server, then try again.</source>
        <translation>這部電腦上沒有執行中的語言模型伺服器。請啟動一個，例如 Ollama（ollama serve）或 llama.cpp 的 llama-server，然後再試一次。</translation>
    </message>
    <message>
        <source>No language model server answers at %1. Start it, then try again.</source>
        <translation>%1 上沒有語言模型伺服器回應。請啟動它，然後再試一次。</translation>
    </message>
    <message>
        <source>The language model server at %1 has no model yet. Download one (with Ollama: ollama pull llama3.2), then try again.</source>
        <translation>%1 上的語言模型伺服器還沒有模型。請下載一個（使用 Ollama：ollama pull llama3.2），然後再試一次。</translation>
    </message>
    <message>
        <source>The model “%1” isn&apos;t on the language model server at %2. Download it, or choose another model in Settings, then try again.</source>
        <translation>模型「%1」不在 %2 上的語言模型伺服器中。請下載它，或在設定中選擇其他模型，然後再試一次。</translation>
    </message>
    <message>
        <source>The language model is still loading. Try again in a moment.</source>
        <translation>語言模型仍在載入。請稍後再試一次。</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used right now.</source>
        <translation>%1 上的語言模型伺服器目前無法使用。</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used: %2</source>
        <translation>%1 上的語言模型伺服器無法使用：%2</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentController</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>未命名 %1</translation>
    </message>
    <message>
        <source>“%1” is open in another window.</source>
        <translation>「%1」已在另一個視窗中開啟。</translation>
    </message>
    <message>
        <source>Close that window first, or save under another name.</source>
        <translation>請先關閉那個視窗，或以其他名稱儲存。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened.</source>
        <translation>無法開啟檔案「%1」。</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentInfo</name>
    <message>
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>頁數</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Created with</source>
        <translation>建立工具</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>PDF version</source>
        <translation>PDF 版本</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>已加密</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 頁</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>網頁瀏覽器</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentSession</name>
    <message>
        <source>Document</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>檢閱器</translation>
    </message>
    <message>
        <source>Show or hide the inspector</source>
        <translation>顯示或隱藏檢閱器</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentWindow</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>tolva::EditHint</name>
    <message>
        <source>Click a paragraph to edit it, drag to move it, or click empty space to add text</source>
        <translation>按一下段落以編輯，拖移以移動，或按一下空白處以加入文字</translation>
    </message>
    <message>
        <source>Ctrl+Return or click outside to apply · Esc to cancel</source>
        <translation>按 Ctrl+Return 或按一下外部以套用 · 按 Esc 取消</translation>
    </message>
</context>
<context>
    <name>tolva::FindAndMark</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>尋找並標記</translation>
    </message>
    <message>
        <source>Word or phrase</source>
        <translation>字詞或詞句</translation>
    </message>
    <message>
        <source>Also find</source>
        <translation>同時尋找</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>全部標記</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n</source>
        <extracomment>How many occurrences Find &amp; Mark found and marked.</extracomment>
        <translation>
            <numerusform>已標記 %n 處</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>找不到任何內容</translation>
    </message>
</context>
<context>
    <name>tolva::HelpView</name>
    <message>
        <source>Edit text</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Choose Edit in the toolbar (%1).</source>
        <translation>在工具列中選擇「編輯」（%1）。</translation>
    </message>
    <message>
        <source>Hover a paragraph to see its outline, then click to change it. Lines reflow inside the paragraph.</source>
        <translation>將指標停在段落上可看到其外框，按一下即可更改。各行會在段落內重新排列。</translation>
    </message>
    <message>
        <source>Drag a paragraph to move it. Click empty space to add new text there.</source>
        <translation>拖移段落即可移動它。按一下空白處即可在那裡加入新文字。</translation>
    </message>
    <message>
        <source>Press %1 or click outside to apply, %2 to cancel. Clear a paragraph completely to delete it.</source>
        <translation>按 %1 或按一下外部以套用，按 %2 取消。將段落完全清空即可刪除它。</translation>
    </message>
    <message>
        <source>If the document&apos;s font lacks a letter you type, Tolva uses the closest font on your computer for that word and tells you.</source>
        <translation>如果文件的字體缺少你輸入的字母，Tolva 會為該字詞使用你電腦上最接近的字體，並告訴你。</translation>
    </message>
    <message>
        <source>Highlight and comment</source>
        <translation>標示與註解</translation>
    </message>
    <message>
        <source>Choose Markup (%1), pick a tool and a color in the floating bar.</source>
        <translation>選擇「標註」（%1），然後在浮動列中挑選工具和顏色。</translation>
    </message>
    <message>
        <source>Highlight, underline and strikethrough work on selected text; the other tools draw on the page.</source>
        <translation>標示、底線和刪除線作用於所選文字；其他工具則在頁面上繪製。</translation>
    </message>
    <message>
        <source>Click any markup to select it: drag to move, drag the corner dot to resize, %1 to delete.</source>
        <translation>按一下任何標註即可選取：拖移可移動，拖移角落的點可調整大小，按 %1 刪除。</translation>
    </message>
    <message>
        <source>Edit a note&apos;s text or color in the inspector (%1).</source>
        <translation>在檢閱器（%1）中編輯附註的文字或顏色。</translation>
    </message>
    <message>
        <source>Fill forms and sign</source>
        <translation>填寫表單與簽名</translation>
    </message>
    <message>
        <source>Form fields can be filled in any mode: click a field and type.</source>
        <translation>在任何模式下都能填寫表單欄位：按一下欄位然後輸入。</translation>
    </message>
    <message>
        <source>Choose Fill &amp; Sign (%1), then Sign. Draw, type or import your signature once; Tolva remembers it.</source>
        <translation>選擇「填寫與簽名」（%1），然後選擇「簽名」。只要繪製、輸入或匯入一次簽名，Tolva 就會記住。</translation>
    </message>
    <message>
        <source>Click where the signature goes, then drag or resize it. Add text, today&apos;s date, ✓ or ✗ the same way.</source>
        <translation>按一下簽名要放置的位置，然後拖移或調整大小。以同樣方式加入文字、今天的日期、✓ 或 ✗。</translation>
    </message>
    <message>
        <source>Organize pages</source>
        <translation>整理頁面</translation>
    </message>
    <message>
        <source>Choose Pages (%1) to see every page.</source>
        <translation>選擇「頁面」（%1）即可查看所有頁面。</translation>
    </message>
    <message>
        <source>Click, Ctrl-click or Shift-click to select. Drag to reorder. Drop PDFs from the file manager to add them.</source>
        <translation>按一下、Ctrl+按一下或 Shift+按一下以選取。拖移以重新排序。從檔案管理器拖入 PDF 即可加入。</translation>
    </message>
    <message>
        <source>Rotate, delete, insert a blank page or extract pages from the bar or the right-click menu.</source>
        <translation>可從工具列或右鍵選單旋轉、刪除、插入空白頁或擷取頁面。</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>塗黑</translation>
    </message>
    <message>
        <source>Choose Redact (%1). Select text or drag over any area to mark it; click a mark to unmark it.</source>
        <translation>選擇「塗黑」（%1）。選取文字或拖過任何區域以標記；按一下標記即可取消。</translation>
    </message>
    <message>
        <source>Find &amp; Mark finds a phrase everywhere, plus emails, phone numbers, card numbers and more.</source>
        <translation>「尋找並標記」會在整份文件中尋找詞句，以及電子郵件、電話號碼、卡號等。</translation>
    </message>
    <message>
        <source>Apply Redactions removes the text, image pixels and shapes under the marks from the file itself, then re-reads the pages to verify nothing is left.</source>
        <translation>「套用塗黑」會從檔案本身移除標記下方的文字、影像像素和形狀，然後重新讀取頁面，驗證沒有殘留。</translation>
    </message>
    <message>
        <source>Share a fresh copy (Save Redacted Copy…): older versions of a file can still hold the original.</source>
        <translation>請分享一份新的拷貝（儲存塗黑後的拷貝…）：檔案的舊版本可能仍包含原始內容。</translation>
    </message>
    <message>
        <source>Ask and summarize</source>
        <translation>提問與摘要</translation>
    </message>
    <message>
        <source>Press %1 to open Ask. Summarize, ask a question, or explain or translate selected text.</source>
        <translation>按 %1 開啟「提問」。可以摘要、提問，或解釋、翻譯所選文字。</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and cite the pages they&apos;re based on; click a citation to go there.</source>
        <translation>回答來自在這部電腦上執行的語言模型，並引用其依據的頁面；按一下引用即可前往該頁。</translation>
    </message>
    <message>
        <source>Nothing is uploaded. You can turn Ask off in Settings.</source>
        <translation>不會上傳任何內容。你可以在設定中關閉「提問」。</translation>
    </message>
    <message>
        <source>Scans, size and comparing</source>
        <translation>掃描、大小與比較</translation>
    </message>
    <message>
        <source>Recognize Text (%1) makes scanned pages searchable and selectable without changing how they look.</source>
        <translation>「辨識文字」（%1）能讓掃描的頁面可被搜尋和選取，而不改變其外觀。</translation>
    </message>
    <message>
        <source>Reduce File Size (%1) shrinks oversized images and shows the real result before you commit.</source>
        <translation>「縮減檔案大小」（%1）會縮小過大的影像，並在你確認之前顯示實際結果。</translation>
    </message>
    <message>
        <source>Compare With… (%1) lists every changed word between two PDFs and highlights them side by side.</source>
        <translation>「比較…」（%1）會列出兩份 PDF 之間每個變更的字詞，並並排標示。</translation>
    </message>
    <message>
        <source>From the file manager&apos;s right-click menu, or with the command-line tool tolva-cli, Tolva can merge, extract pages, compress, make searchable and redact PDFs.</source>
        <translation>透過檔案管理器的右鍵選單，或使用命令列工具 tolva-cli，Tolva 可以合併、擷取頁面、壓縮、讓 PDF 可搜尋以及塗黑 PDF。</translation>
    </message>
    <message>
        <source>Read · Markup · Edit · Fill &amp; Sign · Pages · Redact</source>
        <translation>閱讀 · 標註 · 編輯 · 填寫與簽名 · 頁面 · 塗黑</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>詢問此文件</translation>
    </message>
    <message>
        <source>Find · next · previous</source>
        <translation>尋找 · 下一個 · 上一個</translation>
    </message>
    <message>
        <source>Highlight the selection</source>
        <translation>標示所選內容</translation>
    </message>
    <message>
        <source>Zoom in · out · fit · actual size</source>
        <translation>放大 · 縮小 · 符合 · 實際大小</translation>
    </message>
    <message>
        <source>Previous · next page</source>
        <translation>上一頁 · 下一頁</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>檢閱器</translation>
    </message>
    <message>
        <source>Recognize text</source>
        <translation>辨識文字</translation>
    </message>
    <message>
        <source>Reduce file size</source>
        <translation>縮減檔案大小</translation>
    </message>
    <message>
        <source>Compare with another PDF</source>
        <translation>與另一份 PDF 比較</translation>
    </message>
    <message>
        <source>Apply a text edit · cancel</source>
        <translation>套用文字編輯 · 取消</translation>
    </message>
    <message>
        <source>Delete the selected markup</source>
        <translation>刪除所選標註</translation>
    </message>
    <message>
        <source>Welcome window</source>
        <translation>歡迎視窗</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Tolva 說明</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>指南</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
</context>
<context>
    <name>tolva::Inspector</name>
    <message>
        <source>Inspector</source>
        <translation>檢閱器</translation>
    </message>
</context>
<context>
    <name>tolva::LocalModelRequest</name>
    <message>
        <source>The language model is gone.</source>
        <translation>語言模型已無法使用。</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer.</source>
        <translation>「提問」只使用這部電腦上的語言模型伺服器。</translation>
    </message>
    <message>
        <source>The language model server ended the answer before it was complete.</source>
        <translation>語言模型伺服器在回答完成之前就結束了。</translation>
    </message>
    <message>
        <source>The language model server reported an error: %1</source>
        <translation>語言模型伺服器回報了錯誤：%1</translation>
    </message>
    <message>
        <source>The language model server asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>語言模型伺服器要求 API 金鑰。Tolva 不保存金鑰：請在這部電腦上以不需金鑰的方式啟動伺服器。</translation>
    </message>
    <message>
        <source>The language model server answered with HTTP status %1.</source>
        <translation>語言模型伺服器回應了 HTTP 狀態 %1。</translation>
    </message>
    <message>
        <source>No language model server answers at %1 any more.</source>
        <translation>%1 上已沒有語言模型伺服器回應。</translation>
    </message>
    <message>
        <source>The language model server closed the connection before the answer was complete.</source>
        <translation>語言模型伺服器在回答完成之前關閉了連線。</translation>
    </message>
    <message>
        <source>The language model server stopped answering.</source>
        <translation>語言模型伺服器停止回應。</translation>
    </message>
    <message>
        <source>The language model server at %1 couldn&apos;t be reached.</source>
        <translation>無法連線到 %1 上的語言模型伺服器。</translation>
    </message>
</context>
<context>
    <name>tolva::MarkupBar</name>
    <message>
        <source>Line width</source>
        <translation>線條粗細</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A line width in points, in the markup bar&apos;s width menu.</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Select text to mark it</source>
        <translation>選取文字以標註</translation>
    </message>
    <message>
        <source>Drag to draw</source>
        <translation>拖移以繪製</translation>
    </message>
    <message>
        <source>Click to place a note</source>
        <translation>按一下以放置附註</translation>
    </message>
    <message>
        <source>Click to place a text box</source>
        <translation>按一下以放置文字框</translation>
    </message>
    <message>
        <source>Drag to draw a shape</source>
        <translation>拖移以繪製形狀</translation>
    </message>
</context>
<context>
    <name>tolva::MessageBubble</name>
    <message>
        <source>p. %1</source>
        <translation>第 %1 頁</translation>
    </message>
</context>
<context>
    <name>tolva::ModePicker</name>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
</context>
<context>
    <name>tolva::ModelServerProbe</name>
    <message>
        <source>it doesn&apos;t answer like Ollama.</source>
        <translation>它的回應方式不像 Ollama。</translation>
    </message>
    <message>
        <source>it asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>它要求 API 金鑰。Tolva 不保存金鑰：請在這部電腦上以不需金鑰的方式啟動伺服器。</translation>
    </message>
    <message>
        <source>it answers neither like Ollama nor like an OpenAI-compatible server.</source>
        <translation>它的回應方式既不像 Ollama，也不像相容於 OpenAI 的伺服器。</translation>
    </message>
    <message>
        <source>it didn&apos;t list its models.</source>
        <translation>它沒有列出其模型。</translation>
    </message>
</context>
<context>
    <name>tolva::OCRSheet</name>
    <message>
        <source>Recognize Text</source>
        <translation>辨識文字</translation>
    </message>
    <message>
        <source>Makes scanned pages searchable and selectable. The page looks exactly the same; recognition runs on this computer.</source>
        <translation>讓掃描的頁面可被搜尋和選取。頁面外觀完全不變；辨識在這部電腦上進行。</translation>
    </message>
    <message>
        <source>Only pages without text</source>
        <translation>僅限沒有文字的頁面</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>辨識</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page being recognised, and how many there are.</extracomment>
        <translation>第 %1 頁，共 %2 頁</translation>
    </message>
    <message>
        <source>No pages needed recognizing.</source>
        <translation>沒有需要辨識的頁面。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln 頁</numerusform>
        </translation>
    </message>
    <message>
        <source>Recognized %1 on %2.</source>
        <extracomment>The lines written and the pages given a text layer (&quot;1 line&quot;, &quot;3 pages&quot;).</extracomment>
        <translation>已在 %2 中辨識 %1。</translation>
    </message>
</context>
<context>
    <name>tolva::OpeningWindow</name>
    <message>
        <source>Opening “%1”…</source>
        <translation>正在開啟「%1」…</translation>
    </message>
</context>
<context>
    <name>tolva::OrganizerBar</name>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>插入空白頁</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Thumbnail Size</source>
        <translation>縮覽圖大小</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n 頁</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>已選取 %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::OutlineList</name>
    <message>
        <source>No Contents</source>
        <translation>沒有目錄</translation>
    </message>
    <message>
        <source>This PDF has no table of contents.</source>
        <translation>此 PDF 沒有目錄。</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目錄</translation>
    </message>
</context>
<context>
    <name>tolva::PageIndicator</name>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>前往頁面</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>頁</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>縮放比例</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>tolva::PageOrganizer</name>
    <message>
        <source>Pages</source>
        <translation>頁面</translation>
    </message>
</context>
<context>
    <name>tolva::ParagraphEditing</name>
    <message>
        <source>%1 isn&apos;t in this document&apos;s font; words using it will be drawn in the closest font on your computer.</source>
        <extracomment>%1: the letters, each in quotation marks.</extracomment>
        <translation>此文件的字體中沒有 %1；使用它的字詞將以你電腦上最接近的字體繪製。</translation>
    </message>
    <message>
        <source>Paragraph deleted. To remove text so no tool can recover it, use Redact.</source>
        <translation>段落已刪除。若要移除文字且讓任何工具都無法復原，請使用「塗黑」。</translation>
    </message>
    <message>
        <source>Some new letters weren&apos;t in %1, so %2 draws them.</source>
        <extracomment>%1: the document&apos;s font; %2: the font that draws the letters instead.</extracomment>
        <translation>部分新字母不在 %1 中，因此由 %2 繪製。</translation>
    </message>
    <message>
        <source>The paragraph grew and may overlap what&apos;s below it.</source>
        <translation>段落變長了，可能與下方內容重疊。</translation>
    </message>
    <message>
        <source>What you typed is on the clipboard.</source>
        <translation>你輸入的內容在剪貼簿中。</translation>
    </message>
</context>
<context>
    <name>tolva::ProgressSpinner</name>
    <message>
        <source>In progress</source>
        <translation>進行中</translation>
    </message>
</context>
<context>
    <name>tolva::RedactBar</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>尋找並標記</translation>
    </message>
    <message>
        <source>Mark every occurrence of a word or pattern</source>
        <translation>標記字詞或模式出現的每一處</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>套用塗黑</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Mark text by selecting it, or mark any area by dragging</source>
        <translation>選取文字即可標記，拖移可標記任何區域</translation>
    </message>
    <message>
        <source>Drag to mark an area · click a mark to remove it</source>
        <translation>拖移以標記區域 · 按一下標記以移除</translation>
    </message>
    <message>
        <source>Select text to mark it · click a mark to remove it</source>
        <translation>選取文字以標記 · 按一下標記以移除</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>沒有標記</translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <extracomment>A count of marks, the first half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n 個標記</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <extracomment>A count of pages, the second half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n 頁</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>&quot;3 marks&quot; on &quot;2 pages&quot;.</extracomment>
        <translation>%1，位於 %2</translation>
    </message>
</context>
<context>
    <name>tolva::RedactionReportSheet</name>
    <message>
        <source>Save Redacted Copy</source>
        <translation>儲存塗黑後的拷貝</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Redaction Report</source>
        <translation>塗黑報告</translation>
    </message>
    <message>
        <source>Earlier versions of this file can still hold the original. Share a fresh copy.</source>
        <translation>此檔案的舊版本可能仍包含原始內容。請分享一份新的拷貝。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Save Redacted Copy…</source>
        <translation>儲存塗黑後的拷貝…</translation>
    </message>
    <message>
        <source>Characters removed</source>
        <translation>已移除的字元</translation>
    </message>
    <message>
        <source>Images cleared</source>
        <translation>已清除的影像</translation>
    </message>
    <message>
        <source>Shapes removed</source>
        <translation>已移除的形狀</translation>
    </message>
    <message>
        <source>Comments and links removed</source>
        <translation>已移除的註解和連結</translation>
    </message>
    <message>
        <source>Neighboring text kept as images</source>
        <translation>以影像保留的相鄰文字</translation>
    </message>
    <message>
        <source>Neighboring words that couldn&apos;t be kept</source>
        <translation>無法保留的相鄰字詞</translation>
    </message>
    <message>
        <source>Still found: %1</source>
        <translation>仍然找到：%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more places</source>
        <translation>
            <numerusform>以及另外 %n 處</numerusform>
        </translation>
    </message>
    <message>
        <source>Redactions applied and verified</source>
        <translation>塗黑已套用並驗證</translation>
    </message>
    <message>
        <source>Some text may remain</source>
        <translation>可能仍有文字殘留</translation>
    </message>
    <message>
        <source>Tolva re-read every redacted page and found no text left under the marks.</source>
        <translation>Tolva 重新讀取了每個塗黑的頁面，標記下方沒有找到文字。</translation>
    </message>
    <message>
        <source>Tolva re-read the pages and still found text under some marks. Review them before sharing.</source>
        <translation>Tolva 重新讀取頁面後，在某些標記下方仍找到文字。分享之前請檢查。</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>已塗黑</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 項</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::ScanBanner</name>
    <message>
        <source>This PDF is a scan. Make it searchable to find and select its text.</source>
        <translation>此 PDF 是掃描檔。讓它可被搜尋，即可尋找並選取其中的文字。</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>辨識文字</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>tolva::SearchResultsList</name>
    <message>
        <source>Search Results</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>請檢查拼字或嘗試新的搜尋。</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 個相符項目</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>沒有「%1」的結果</translation>
    </message>
</context>
<context>
    <name>tolva::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>標註</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>簽名</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私權</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>外觀：</translation>
    </message>
    <message>
        <source>Open documents at:</source>
        <translation>開啟文件時：</translation>
    </message>
    <message>
        <source>Page layout:</source>
        <translation>頁面佈局：</translation>
    </message>
    <message>
        <source>Show the Welcome window when Tolva opens</source>
        <translation>開啟 Tolva 時顯示歡迎視窗</translation>
    </message>
    <message>
        <source>Same as the system (%1)</source>
        <translation>跟隨系統（%1）</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Tolva will use %1 the next time it opens.</source>
        <translation>Tolva 將在下次開啟時使用%1。</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>作者名稱：</translation>
    </message>
    <message>
        <source>Shown with your comments and highlights in other PDF apps.</source>
        <translation>在其他 PDF 應用程式中與你的註解和標示一同顯示。</translation>
    </message>
    <message>
        <source>Starting color:</source>
        <translation>初始顏色：</translation>
    </message>
    <message>
        <source>No saved signatures yet.</source>
        <translation>尚無已儲存的簽名。</translation>
    </message>
    <message>
        <source>Signatures are kept in Tolva&apos;s private folder on this computer, never inside your documents until you place one.</source>
        <translation>簽名保存在這部電腦上 Tolva 的私人檔案夾中，在你放置之前絕不會進入你的文件。</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>新增簽名…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Ask and Summarize with a language model on this computer</source>
        <translation>使用這部電腦上的語言模型進行提問與摘要</translation>
    </message>
    <message>
        <source>Runs on this computer with a language model server of your own. Tolva never uploads your documents, and has no account, analytics or tracking.</source>
        <translation>透過你自己的語言模型伺服器在這部電腦上執行。Tolva 絕不上傳你的文件，也沒有帳號、分析或追蹤。</translation>
    </message>
</context>
<context>
    <name>tolva::SignBar</name>
    <message>
        <source>Sign</source>
        <translation>簽名</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>勾號</translation>
    </message>
    <message>
        <source>Cross Mark</source>
        <translation>叉號</translation>
    </message>
    <message>
        <source>Click a field to fill it, or pick something to place</source>
        <translation>按一下欄位以填寫，或挑選要放置的項目</translation>
    </message>
    <message>
        <source>Click where you want to sign</source>
        <translation>按一下要簽名的位置</translation>
    </message>
    <message>
        <source>Click to type on the page</source>
        <translation>按一下以在頁面上輸入</translation>
    </message>
    <message>
        <source>Click to add today&apos;s date</source>
        <translation>按一下以加入今天的日期</translation>
    </message>
    <message>
        <source>Click to place the mark</source>
        <translation>按一下以放置記號</translation>
    </message>
    <message>
        <source>No saved signatures</source>
        <translation>沒有已儲存的簽名</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>簽名</translation>
    </message>
    <message>
        <source>Delete Signature</source>
        <translation>刪除簽名</translation>
    </message>
    <message>
        <source>Signature %1</source>
        <translation>簽名 %1</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>新增簽名…</translation>
    </message>
</context>
<context>
    <name>tolva::SignatureCaptureSheet</name>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>影像 (%1)</translation>
    </message>
    <message>
        <source>New Signature</source>
        <translation>新增簽名</translation>
    </message>
    <message>
        <source>Black Ink</source>
        <translation>黑色墨水</translation>
    </message>
    <message>
        <source>Blue Ink</source>
        <translation>藍色墨水</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>儲存簽名</translation>
    </message>
    <message>
        <source>Sign here with your trackpad or mouse</source>
        <translation>用觸控式軌跡板或滑鼠在此簽名</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的姓名</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>選擇影像…</translation>
    </message>
    <message>
        <source>A photo of your signature on white paper works best.</source>
        <translation>白紙上簽名的照片效果最好。</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>繪圖</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>The signature could not be made.</source>
        <translation>無法建立簽名。</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>無法儲存簽名。</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>選擇影像</translation>
    </message>
</context>
<context>
    <name>tolva::SignaturePad</name>
    <message>
        <source>Signature pad</source>
        <translation>簽名板</translation>
    </message>
</context>
<context>
    <name>tolva::ThumbnailList</name>
    <message>
        <source>Pages</source>
        <translation>頁面</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>開啟最近使用的檔案(&amp;R)</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>清除選單</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>顯示方式(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>前往(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Markup Tool</source>
        <translation>標註工具</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>頁面(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>隱藏側邊欄</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaPDFView</name>
    <message>
        <source>Type here</source>
        <translation>在此輸入</translation>
    </message>
</context>
<context>
    <name>tolva::UndoManager</name>
    <message>
        <source>Undo</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>還原%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做%1</translation>
    </message>
</context>
<context>
    <name>tolva::WelcomeView</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Change the real text of any PDF. Lines reflow, fonts match.</source>
        <translation>修改任何 PDF 的真實文字。各行重新排列，字體保持一致。</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>標註</translation>
    </message>
    <message>
        <source>Highlight, underline, draw, comment.</source>
        <translation>標示、底線、繪圖、註解。</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>填寫與簽名</translation>
    </message>
    <message>
        <source>Fill forms and sign in seconds.</source>
        <translation>幾秒內填寫表單並簽名。</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>頁面</translation>
    </message>
    <message>
        <source>Reorder, rotate, insert, merge, extract.</source>
        <translation>重新排序、旋轉、插入、合併、擷取。</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>塗黑</translation>
    </message>
    <message>
        <source>Remove text for good, then verify it&apos;s gone.</source>
        <translation>徹底移除文字，然後驗證它已消失。</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>提問</translation>
    </message>
    <message>
        <source>Summaries and answers on this computer, with page citations.</source>
        <translation>在這部電腦上摘要與回答，並附頁面引用。</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>歡迎使用 Tolva</translation>
    </message>
    <message>
        <source>Edit, sign and protect PDFs. Privately.</source>
        <translation>編輯、簽署和保護 PDF。保有隱私。</translation>
    </message>
    <message>
        <source>Open a PDF…</source>
        <translation>開啟 PDF…</translation>
    </message>
    <message>
        <source>New Blank PDF</source>
        <translation>新增空白 PDF</translation>
    </message>
    <message>
        <source>Show at launch</source>
        <translation>啟動時顯示</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>你可以做什麼</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
</context>
</TS>
